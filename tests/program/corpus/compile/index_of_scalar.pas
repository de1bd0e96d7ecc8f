program IndexOfScalar;
var
  x: integer;
begin
  x := 1;
  x[1] := 2;
end.
