var
  i, s: integer;
begin
  s := 0;
  for i := 1 to 100 do
    s := s + i;
  writeln('1 + 2 + ... + 100 = ', s);
end.
