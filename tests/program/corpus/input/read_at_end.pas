program ReadAtEnd;
var
  a, b, c: integer;
begin
  read(a, b);
  writeln(a, ' ', b);
  read(c);
  writeln('после конца ввода: ', c);
  readln;
  readln(c);
  writeln(c);
end.
