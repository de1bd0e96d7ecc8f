program MissingThen;
var
  x: integer;
begin
  x := 3;
  if x > 2
    writeln('больше');
end.
