program MissingDo;
var
  i: integer;
begin
  for i := 1 to 5
    writeln(i);
end.
