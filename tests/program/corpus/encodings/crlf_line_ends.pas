program CrlfLineEnds;
{ строки кончаются CR LF, как в Windows }
var
  i: integer;
begin
  for i := 1 to 3 do
    writeln('строка ', i);
end.
