program lab6;
var
  m: array[1..8] of integer;
  i, x: integer;
  found: boolean;
begin
  randomize;
  for i := 1 to 8 do
    m[i] := random(10)+1;
  for i := 1 to 8 do
    write(m[i]:4);
  writeln;
  x := random(10)+1;
  writeln('Ищем ', x);
  found := false;
  i := 1;
  while (i <= 8) and not found do
    if m[i] = x then
      found := true
    else
      i := i + 1;
  if found then
    writeln('Найдено, индекс = ', i)
  else
    writeln('Не найдено');
end.
