program ConstantIndexAbove;
var
  m: array[1..5] of integer;
begin
  m[1] := 2;
  m[6] := 3;
  writeln(m[1]);
end.
