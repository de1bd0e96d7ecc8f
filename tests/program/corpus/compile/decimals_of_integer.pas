program DecimalsOfInteger;
var
  i: integer;
begin
  i := 7;
  writeln(i:5:2);
end.
