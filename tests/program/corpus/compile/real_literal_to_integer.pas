program RealLiteralToInteger;
var
  x: integer;
begin
  x := 2.5;
  writeln(x);
end.
