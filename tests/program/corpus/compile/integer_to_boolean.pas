program IntegerToBoolean;
var
  found: boolean;
begin
  found := 0;
  writeln(found);
end.
