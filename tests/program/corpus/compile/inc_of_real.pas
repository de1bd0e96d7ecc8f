program IncOfReal;
var
  r: real;
begin
  r := 1;
  inc(r);
  writeln(r);
end.
