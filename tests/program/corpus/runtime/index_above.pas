program IndexAbove;
var
  m: array[1..5] of integer;
  i: integer;
begin
  for i := 1 to 5 do
    m[i] := i;
  i := 1;
  while m[i] < 10 do
  begin
    write(m[i], ' ');
    i := i + 1;
  end;
  writeln('не дойдёт');
end.
