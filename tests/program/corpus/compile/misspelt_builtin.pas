program MisspeltBuiltin;
var
  i: integer;
begin
  i := 5;
  writenl(i);
end.
