program FillAndPrint;
const
  n = 8;
var
  m: array[1..n] of integer;
  i: integer;
begin
  randomize;
  for i := 1 to n do
    m[i] := random(100);
  for i := 1 to n do
    write(m[i]:4);
  writeln;
  for i := n downto 1 do
    write(m[i], ' ');
  writeln;
end.
