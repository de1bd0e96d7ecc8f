program Histogram;
const
  n = 15;
var
  m: array[1..n] of integer;
  count: array[0..4] of integer;
  i, j: integer;
begin
  for i := 1 to n do
    m[i] := random(5);
  for i := 1 to n do
    count[m[i]] := count[m[i]] + 1;
  for i := 0 to 4 do
  begin
    write(i, ': ');
    for j := 1 to count[i] do
      write('*');
    writeln(' (', count[i], ')');
  end;
end.
