program RealDivByZero;
var
  x, y: real;
begin
  x := 1;
  y := 0.25;
  while true do
  begin
    writeln(x / y:0:2);
    y := y - 0.125;
  end;
end.
