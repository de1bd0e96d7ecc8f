program ZeroGlobals;
var
  i: integer;
  r: real;
  b: boolean;
  m: array[1..3] of integer;
  f: array[-1..1] of real;
  flags: array[0..2] of boolean;
  k: integer;
begin
  writeln(i, ' ', r:0:1, ' ', b);
  writeln(r);
  for k := 1 to 3 do
    write(m[k], ' ');
  for k := -1 to 1 do
    write(f[k]:0:2, ' ');
  for k := 0 to 2 do
    write(flags[k], ' ');
  writeln;
end.
