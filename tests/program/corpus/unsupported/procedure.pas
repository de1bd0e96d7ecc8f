program WithProcedure;
var
  i: integer;

procedure Hello; // не поддерживается
begin
  writeln('Привет');
end;

begin
  for i := 1 to 2 do
    Hello;
end.
