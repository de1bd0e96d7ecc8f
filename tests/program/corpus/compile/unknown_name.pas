program UnknownName;
var
  m: array[1..5] of integer;
  i: integer;
begin
  for i := 1 to 5 do
    m[i] := i;
  summa := 0;
  writeln(summa);
end.
