program lab2;
var
  m: array[1..5] of integer;
  x, imax: integer;
begin
  randomize;
  for x := 1 to 5 do 
    m[x] := random(4)+2;
  for x := 1 to 5 do 
    write(m[x]:5);
  writeln;
  imax := 1;
  for x := 2 to 5 do
    if m[x] >= m[imax] then
      imax  :=  x;
  writeln('Максимум = ', m[imax]);
  writeln('Его индекс = ', imax);
end.
