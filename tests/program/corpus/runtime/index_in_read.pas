program IndexInRead;
var
  m: array[1..3] of integer;
  i, n: integer;
begin
  read(n);
  for i := 1 to n do
  begin
    read(m[i]);
    writeln('прочитано ', m[i]);
  end;
end.
