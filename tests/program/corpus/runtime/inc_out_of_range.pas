program IncOutOfRange;
var
  x: integer;
begin
  x := 2147483640;
  while x > 0 do
  begin
    inc(x, 3);
    writeln(x);
  end;
end.
