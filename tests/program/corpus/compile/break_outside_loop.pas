program BreakOutsideLoop;
var
  x: integer;
begin
  x := 1;
  if x > 0 then
    break;
  writeln(x);
end.
