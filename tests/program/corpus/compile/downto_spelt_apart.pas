program DowntoSpeltApart;
var
  i: integer;
begin
  for i := 5 down to 1 do
    writeln(i);
end.
