program ExitStatement;
var
  i: integer;
begin
  for i := 1 to 10 do
    if i = 3 then
      exit; // не поддерживается
end.
