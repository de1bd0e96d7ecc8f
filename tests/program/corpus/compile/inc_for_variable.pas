program IncForVariable;
var
  i: integer;
begin
  for i := 1 to 10 do
    inc(i);
end.
