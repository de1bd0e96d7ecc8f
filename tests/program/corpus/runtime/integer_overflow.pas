program IntegerOverflow;
var
  x: integer;
begin
  x := 2000000000;
  writeln(x * x);
  writeln(x * x * x);
end.
