program lab4;
var
  m: array[1..5] of integer;
  x, s: integer;
begin
  randomize;
  for x := 1 to 5 do
    m[x] := random(4)+2;
  for x := 1 to 5 do
    write(m[x]:5);
  writeln;
  s := 0;
  for x := 1 to 5 do
    s := s + m[x];
  writeln('Сумма = ', s);
  writeln('Среднее = ', s / 5:0:1);
end.
