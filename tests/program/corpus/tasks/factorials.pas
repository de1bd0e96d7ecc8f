program Factorials;
var
  f: array[0..12] of integer;
  i: integer;
begin
  f[0] := 1;
  for i := 1 to 12 do
    f[i] := f[i - 1] * i;
  for i := 0 to 12 do
    writeln(i:2, '! = ', f[i]);
end.
