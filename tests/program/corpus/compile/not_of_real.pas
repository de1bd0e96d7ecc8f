program NotOfReal;
var
  r: real;
begin
  r := 1;
  writeln(not r);
end.
