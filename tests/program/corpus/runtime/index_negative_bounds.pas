program IndexNegativeBounds;
var
  t: array[-3..-1] of real;
  i: integer;
begin
  for i := -3 to -1 do
    t[i] := i / 2;
  i := -4;
  writeln('t[', i, ']');
  writeln(t[i]:0:2);
end.
