program DivByZero;
var
  a, b: integer;
begin
  a := 10;
  for b := 3 downto 0 do
    writeln(a, ' div ', b, ' = ', a div b);
end.
