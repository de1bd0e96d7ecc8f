program BoundsNotConstant;
var
  n: integer;
  m: array[1..n] of integer;
begin
  n := 5;
end.
