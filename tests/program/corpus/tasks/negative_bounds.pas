program NegativeBounds;
var
  v: array[-5..5] of integer;
  i, s: integer;
begin
  for i := -5 to 5 do
    v[i] := i * i - 3 * i;
  s := 0;
  for i := 5 downto -5 do
  begin
    write(v[i], ' ');
    s := s + v[i];
  end;
  writeln;
  writeln('v[-5] = ', v[-5], ', v[0] = ', v[0], ', сумма ', s);
end.
