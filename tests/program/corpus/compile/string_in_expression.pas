program StringInExpression;
var
  x: integer;
begin
  x := 1;
  writeln('x' + x);
end.
