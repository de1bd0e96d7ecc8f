program AssignToConstant;
const
  n = 5;
begin
  n := 6;
  writeln(n);
end.
