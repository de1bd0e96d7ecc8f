program ReadArrayMax;
const
  n = 6;
var
  m: array[1..n] of integer;
  i, imax: integer;
begin
  for i := 1 to n do
    read(m[i]);
  imax := 1;
  for i := 2 to n do
    if m[i] > m[imax] then
      imax := i;
  writeln('максимум ', m[imax], ' на месте ', imax);
end.
