program AssignForVariable;
var
  i: integer;
begin
  for i := 1 to 10 do
  begin
    writeln(i);
    i := i + 1;
  end;
end.
