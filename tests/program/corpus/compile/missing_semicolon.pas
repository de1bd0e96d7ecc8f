program MissingSemicolon;
var
  a, b: integer;
begin
  a := 1;
  b := a + 1
  writeln(a, b);
end.
