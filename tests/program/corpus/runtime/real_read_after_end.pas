program RealReadAfterEnd;
var
  n, k: integer;
  x: real;
begin
  read(n);
  read(k);
  writeln(n, ' ', k);
  read(x);
  writeln(x:0:2);
end.
