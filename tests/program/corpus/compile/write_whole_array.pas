program WriteWholeArray;
var
  m: array[1..3] of integer;
begin
  writeln(m);
end.
