program ReadReals;
var
  x, y: real;
  n: integer;
begin
  readln(x);
  readln(y, n);
  writeln(x:0:3, ' ', y:0:3, ' ', n);
  writeln(x * y:10:4, ' ', x / n);
  read(x, y);
  writeln(x + y);
end.
