program ShortCircuit;
var
  m: array[1..5] of integer;
  i: integer;
begin
  for i := 1 to 5 do
    m[i] := i * 10;
  i := 6;
  { m[6] не читается: первая часть уже ложна }
  if (i <= 5) and (m[i] > 0) then
    writeln('не должно быть')
  else
    writeln('and: правая часть пропущена');
  { m[0] не читается: первая часть уже истинна }
  i := 0;
  if (i < 1) or (m[i] = 0) then
    writeln('or: правая часть пропущена');
  i := 1;
  while (i <= 5) and (m[i] <> 40) do
    i := i + 1;
  writeln('40 на месте ', i);
  i := 1;
  while (i <= 5) and (m[i] <> 45) do
    i := i + 1;
  writeln('45 не найдено: i = ', i);
  i := 1;
  repeat
    i := i + 1;
  until (i > 5) or (m[i] > 25);
  writeln('первый больше 25: ', i);
end.
