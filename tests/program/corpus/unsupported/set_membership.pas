program SetMembership;
var
  x: integer;
begin
  x := 3;
  if x in [1, 3, 5] then // не поддерживается
    writeln('нечётное до 5');
end.
