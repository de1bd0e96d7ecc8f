program bubble;
const
  n = 10;
var
  m: array[1..n] of integer;
  i, j, t: integer;
begin
  randomize;
  for i := 1 to n do
    m[i] := random(100);
  for i := 1 to n - 1 do
    for j := 1 to n - i do
      if m[j] > m[j + 1] then
      begin
        t := m[j];
        m[j] := m[j + 1];
        m[j + 1] := t
      end;
  for i := 1 to n do
    write(m[i]:4);
  writeln;
end.
