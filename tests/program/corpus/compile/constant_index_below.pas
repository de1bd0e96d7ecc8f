program ConstantIndexBelow;
const
  n = 5;
var
  m: array[1..n] of integer;
begin
  writeln(m[n - 5]);
end.
