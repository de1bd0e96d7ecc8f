program BubbleSort;
const
  n = 10;
var
  m: array[1..n] of integer;
  i, j, t: integer;
  swapped: boolean;
begin
  for i := 1 to n do
    m[i] := random(100);
  for i := 1 to n - 1 do
  begin
    swapped := false;
    for j := 1 to n - i do
      if m[j] > m[j + 1] then
      begin
        t := m[j];
        m[j] := m[j + 1];
        m[j + 1] := t;
        swapped := true;
      end;
    if not swapped then
      break;
  end;
  for i := 1 to n do
    write(m[i], ' ');
  writeln;
end.
