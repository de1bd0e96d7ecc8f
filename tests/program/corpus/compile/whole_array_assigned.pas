program WholeArrayAssigned;
var
  m: array[1..3] of integer;
begin
  m := 0;
end.
