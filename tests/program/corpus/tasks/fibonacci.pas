program Fibonacci;
var
  f: array[1..46] of integer;
  i: integer;
begin
  f[1] := 1;
  f[2] := 1;
  for i := 3 to 46 do
    f[i] := f[i - 1] + f[i - 2];
  for i := 40 to 46 do
    writeln('f[', i, '] = ', f[i]:12);
end.
