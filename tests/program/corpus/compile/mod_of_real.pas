program ModOfReal;
var
  r: real;
begin
  r := 7;
  writeln(r mod 2);
end.
