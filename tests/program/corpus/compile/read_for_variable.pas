program ReadForVariable;
var
  i: integer;
begin
  for i := 1 to 3 do
    read(i);
end.
