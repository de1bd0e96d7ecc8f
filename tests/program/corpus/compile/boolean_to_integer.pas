program BooleanToInteger;
var
  n: integer;
begin
  n := 3 > 2;
  writeln(n);
end.
