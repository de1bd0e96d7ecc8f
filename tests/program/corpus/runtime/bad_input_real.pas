program BadInputReal;
var
  x: real;
begin
  read(x);
  writeln(x:0:1);
  read(x);
  writeln(x:0:1);
end.
