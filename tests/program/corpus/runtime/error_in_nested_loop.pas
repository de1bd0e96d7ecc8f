program ErrorInNestedLoop;
var
  m: array[1..4] of integer;
  i, j: integer;
begin
  for i := 1 to 4 do
    m[i] := 5 - i;
  for i := 1 to 4 do
  begin
    for j := 1 to 4 do
      write(m[j] div (m[i] - 1):4);
    writeln;
  end;
end.
