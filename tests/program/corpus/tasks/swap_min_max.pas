program SwapMinMax;
var
  a: array[0..7] of integer;
  i, imin, imax, t: integer;
begin
  for i := 0 to 7 do
    a[i] := random(90) + 10;
  for i := 0 to 7 do
    write(a[i]:3);
  writeln;
  imin := 0;
  imax := 0;
  for i := 1 to 7 do
  begin
    if a[i] < a[imin] then
      imin := i;
    if a[i] > a[imax] then
      imax := i;
  end;
  t := a[imin];
  a[imin] := a[imax];
  a[imax] := t;
  for i := 0 to 7 do
    write(a[i]:3);
  writeln;
end.
