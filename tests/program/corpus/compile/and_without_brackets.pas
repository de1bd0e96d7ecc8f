program AndWithoutBrackets;
var
  a, b: integer;
begin
  a := 1;
  b := 2;
  if a > 0 and b > 0 then
    writeln('оба положительны');
end.
