program EqualsForAssignment;
var
  s: integer;
begin
  s = 0;
  writeln(s);
end.
