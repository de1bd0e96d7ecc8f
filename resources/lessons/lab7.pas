program lab7;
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
  for x := 1 to 3 do
  begin
    t := m[x];
    m[x] := m[7 - x];
    m[7 - x] := t;
  end;
  writeln('Наоборот:');
  for x := 1 to 6 do
    write(m[x]:5);
  writeln;
end.
