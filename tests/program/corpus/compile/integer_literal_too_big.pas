program IntegerLiteralTooBig;
var
  x: integer;
begin
  x := 1;
  x := 3000000000;
end.
