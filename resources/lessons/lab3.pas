program lab3;
var
  m: array[1..5] of integer;
  x, imin: integer;
begin
  randomize;
  for x := 1 to 5 do
    m[x] := random(4)+2;
  for x := 1 to 5 do
    write(m[x]:5);
  writeln;
  imin := 1;
  for x := 2 to 5 do
    if m[x] < m[imin] then
      imin := x;
  writeln('Минимум = ', m[imin]);
  writeln('Его индекс = ', imin);
end.
