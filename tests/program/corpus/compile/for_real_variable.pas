program ForRealVariable;
var
  r: real;
begin
  for r := 1 to 5 do
    writeln(r);
end.
