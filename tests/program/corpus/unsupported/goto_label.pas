program GotoLabel;
label 10; // не поддерживается
var
  i: integer;
begin
  i := 0;
10:
  i := i + 1;
  if i < 3 then
    goto 10;
  writeln(i);
end.
