program IllegalCharacter;
var
  x: integer;
begin
  x := 5 ? 3;
end.
