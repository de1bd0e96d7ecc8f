program CaseStatement;
var
  x: integer;
begin
  x := 2;
  case x of // не поддерживается
    1: writeln('один');
    2: writeln('два');
  end;
end.
