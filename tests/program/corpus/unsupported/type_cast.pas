program TypeCast;
var
  i: integer;
begin
  i := 7;
  writeln(real(i) / 2:0:1); // не поддерживается
end.
