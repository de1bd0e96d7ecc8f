program ReadUntilZero;
var
  x, count, s: integer;
  positive: boolean;
begin
  count := 0;
  s := 0;
  repeat
    read(x);
    if x <> 0 then
    begin
      count := count + 1;
      s := s + x;
    end;
  until x = 0;
  positive := s > 0;
  writeln('чисел ', count, ', сумма ', s, ', положительна: ', positive);
end.
