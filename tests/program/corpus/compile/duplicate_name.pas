program DuplicateName;
var
  x: integer;
  y, x: real;
begin
  x := 1;
end.
