program lab5;
var
  m: array[1..10] of integer;
  x, k: integer;
begin
  randomize;
  for x := 1 to 10 do
    m[x] := random(10)+1;
  for x := 1 to 10 do
    write(m[x]:3);
  writeln;
  k := 0;
  for x := 1 to 10 do
    if m[x] mod 2 = 0 then
      k := k + 1;
  writeln('Чётных элементов: ', k);
end.
