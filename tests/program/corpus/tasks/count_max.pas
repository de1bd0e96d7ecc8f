program CountMax;
var
  m: array[1..10] of integer;
  i, max, count, first, last: integer;
begin
  for i := 1 to 10 do
    m[i] := random(3) + 1;
  max := m[1];
  for i := 2 to 10 do
    if m[i] > max then
      max := m[i];
  count := 0;
  first := 0;
  last := 0;
  for i := 1 to 10 do
    if m[i] = max then
    begin
      count := count + 1;
      if first = 0 then
        first := i;
      last := i;
    end;
  writeln('максимум ', max, ' встречается ', count, ' раз, с ', first, ' по ', last);
end.
