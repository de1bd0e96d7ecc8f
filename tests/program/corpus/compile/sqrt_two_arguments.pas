program SqrtTwoArguments;
var
  r: real;
begin
  r := sqrt(16, 2);
  writeln(r);
end.
