program HugeBounds;
{ The count of elements overflows a 64-bit integer's range. }
var
  m: array[-4611686018427387904..4611686018427387904] of integer;
begin
  m[1000] := 5;
  writeln(m[1000]);
end.
