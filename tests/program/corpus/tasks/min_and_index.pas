program MinAndIndex;
const
  n = 10;
var
  a: array[1..n] of integer;
  i, imin: integer;
begin
  for i := 1 to n do
    a[i] := random(201) - 100;
  for i := 1 to n do
    write(a[i]:5);
  writeln;
  imin := 1;
  for i := 2 to n do
    if a[i] < a[imin] then
      imin := i;
  writeln('Минимум = ', a[imin], ', индекс ', imin);
end.
