program SecondMax;
const
  n = 8;
var
  m: array[1..n] of integer;
  i, max1, max2: integer;
begin
  for i := 1 to n do
    m[i] := random(20);
  if m[1] > m[2] then
  begin
    max1 := m[1];
    max2 := m[2];
  end
  else
  begin
    max1 := m[2];
    max2 := m[1];
  end;
  for i := 3 to n do
    if m[i] > max1 then
    begin
      max2 := max1;
      max1 := m[i];
    end
    else if m[i] > max2 then
      max2 := m[i];
  writeln('первый максимум ', max1, ', второй ', max2);
end.
