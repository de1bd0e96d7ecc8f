program WidestBounds;
var
  m: array[-9223372036854775807..9223372036854775807] of integer;
begin
  m[1] := 5;
  writeln(m[1]);
end.
