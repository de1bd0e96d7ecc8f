program RandomOfReal;
var
  x: integer;
begin
  x := random(2.5);
  writeln(x);
end.
