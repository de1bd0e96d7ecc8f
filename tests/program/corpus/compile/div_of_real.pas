program DivOfReal;
var
  r: real;
  i: integer;
begin
  r := 7.5;
  i := 2;
  writeln(r div i);
end.
