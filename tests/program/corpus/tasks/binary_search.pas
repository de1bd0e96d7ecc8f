program BinarySearch;
const
  n = 12;
var
  m: array[1..n] of integer;
  i, x, left, right, middle, k: integer;
begin
  for i := 1 to n do
    m[i] := 3 * i - 5;
  for k := 1 to 3 do
  begin
    x := random(40) - 5;
    left := 1;
    right := n;
    while left < right do
    begin
      middle := (left + right) div 2;
      if m[middle] < x then
        left := middle + 1
      else
        right := middle;
    end;
    if m[left] = x then
      writeln(x, ': на месте ', left)
    else
      writeln(x, ': нет');
  end;
end.
