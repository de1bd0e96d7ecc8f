program RealReadWithoutFinalLineBreak;
var
  a, b: integer;
  x: real;
begin
  read(a, b);
  writeln(a + b);
  read(x);
  writeln(x:0:2);
end.
