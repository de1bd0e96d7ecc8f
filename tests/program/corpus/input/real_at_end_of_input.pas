program RealAtEndOfInput;
var
  n: integer;
  x: real;
begin
  read(n);
  writeln(n);
  read(x);
  writeln(x:0:2);
end.
