program ReadSum;
var
  n, i, x, s: integer;
begin
  write('Сколько чисел? ');
  read(n);
  s := 0;
  for i := 1 to n do
  begin
    read(x);
    s := s + x;
  end;
  writeln('Сумма = ', s);
end.
