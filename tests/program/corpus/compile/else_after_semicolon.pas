program ElseAfterSemicolon;
var
  x: integer;
begin
  x := 1;
  if x > 0 then
    writeln('да');
  else
    writeln('нет');
end.
