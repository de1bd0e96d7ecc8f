program ReadlnLines;
var
  a, b, c: integer;
begin
  readln(a, b);
  readln(c);
  writeln(a, ' ', b, ' ', c);
  readln;
  read(a);
  readln(b);
  writeln(a, ' ', b);
end.
