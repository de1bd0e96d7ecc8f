program HexadecimalLiteral;
var
  x: integer;
begin
  x := $FF; // не поддерживается
  writeln(x);
end.
