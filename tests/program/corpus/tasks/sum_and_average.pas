program SumAndAverage;
const
  n = 7;
var
  m: array[1..n] of integer;
  i, s: integer;
  average: real;
begin
  for i := 1 to n do
    m[i] := random(50) - 10;
  s := 0;
  for i := 1 to n do
    s := s + m[i];
  average := s / n;
  writeln('Сумма: ', s);
  writeln('Среднее: ', average:0:3);
  writeln('Среднее: ', average:10:2);
  writeln('Среднее: ', average);
end.
