program RandomWithoutArgument;
var
  r: real;
begin
  randomize;
  r := random; // не поддерживается
  writeln(r < 1);
end.
