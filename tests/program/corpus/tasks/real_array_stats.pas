program RealArrayStats;
var
  t: array[0..9] of real;
  i, warm: integer;
  s, max, variance: real;
begin
  for i := 0 to 9 do
    t[i] := (random(400) - 100) / 10;
  s := 0;
  max := t[0];
  warm := 0;
  for i := 0 to 9 do
  begin
    write(t[i]:6:1);
    s := s + t[i];
    if t[i] > max then
      max := t[i];
    if t[i] >= 20.0 then
      warm := warm + 1;
  end;
  writeln;
  writeln('среднее ', s / 10:0:2, ', максимум ', max:0:1, ', тёплых ', warm);
  variance := 0;
  for i := 0 to 9 do
    variance := variance + sqr(t[i] - s / 10);
  writeln('отклонение ', sqrt(variance / 10):8:4);
  writeln('округлённое среднее ', round(s / 10), ', целая часть ', trunc(s / 10));
end.
