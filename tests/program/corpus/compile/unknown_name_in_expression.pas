program UnknownNameInExpression;
var
  i, s: integer;
begin
  s := 0;
  for i := 1 to 3 do
    s := s + m[i];
  writeln(s);
end.
