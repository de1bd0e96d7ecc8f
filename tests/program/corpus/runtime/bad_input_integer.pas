program BadInputInteger;
var
  a, b: integer;
begin
  write('a = ');
  readln(a);
  write('b = ');
  readln(b);
  writeln(a + b);
end.
