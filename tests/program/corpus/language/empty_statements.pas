program EmptyStatements;
var
  i: integer;
begin
  ;
  i := 1;;
  begin
  end;
  begin
    i := i + 1;
  end;
  for i := 1 to 3 do
    ;
  i := 0;
  while i < 3 do
  begin
    i := i + 1;
  end;
  if i = 3 then
    ;
  repeat
  until true;
  begin
    begin
      writeln(i);
    end
  end
end.
