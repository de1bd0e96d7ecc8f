program RealIndex;
var
  m: array[1..5] of integer;
  r: real;
begin
  r := 2;
  m[r] := 1;
end.
