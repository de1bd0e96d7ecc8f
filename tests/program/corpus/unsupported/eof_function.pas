program EofFunction;
var
  x, s: integer;
begin
  s := 0;
  while not eof do // не поддерживается
  begin
    read(x);
    s := s + x;
  end;
  writeln(s);
end.
