program SinFunction;
var
  x: real;
begin
  x := 0;
  writeln(sin(x):0:3); // не поддерживается
end.
