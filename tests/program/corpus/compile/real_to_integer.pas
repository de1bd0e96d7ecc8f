program RealToInteger;
var
  s, n, average: integer;
begin
  s := 10;
  n := 4;
  average := s / n;
  writeln(average);
end.
