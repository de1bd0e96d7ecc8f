program InputIntegerTooBig;
var
  x: integer;
begin
  read(x);
  writeln(x);
  read(x);
  writeln(x);
end.
