program ZeroByZero;
var
  s, n: integer;
  average: real;
begin
  s := 0;
  n := 0;
  write('среднее: ');
  average := s / n;
  writeln(average:0:2);
end.
