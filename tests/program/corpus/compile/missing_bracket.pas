program MissingBracket;
var
  a: integer;
begin
  a := (2 + 3 * 4;
  writeln(a);
end.
