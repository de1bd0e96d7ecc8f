program ShiftOperator;
var
  i: integer;
begin
  i := 1;
  writeln(i shl 2); // не поддерживается
end.
