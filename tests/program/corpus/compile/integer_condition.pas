program IntegerCondition;
var
  n: integer;
begin
  n := 3;
  while n do
    n := n - 1;
end.
