program lab8;
var
  m: array[1..6] of integer;
  x, t: integer;
begin
  randomize;
  for x := 1 to 6 do
    m[x] := random(10)+1;
  for x := 1 to 6 do
    write(m[x]:5);
  writeln;
  t := m[6];
  for x := 6 downto 2 do
    m[x] := m[x - 1];
  m[1] := t;
  writeln('Сдвиг вправо:');
  for x := 1 to 6 do
    write(m[x]:5);
  writeln;
end.
