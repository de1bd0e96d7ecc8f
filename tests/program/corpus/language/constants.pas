program Constants;
const
  n = 5;
  first = -2;
  last = first + n - 1;
  limit = n * 10 div 3;
  half = 0.5;
  ratio = n / 2;
  big = 1000000;
  debug = false;
  shown = not debug;
  negative = -n;
var
  m: array[first..last] of integer;
  i: integer;
  r: real;
begin
  for i := first to last do
    m[i] := i * limit;
  for i := first to last do
    write(m[i], ' ');
  writeln;
  writeln(n, ' ', first, ' ', last, ' ', limit, ' ', negative, ' ', big * 2);
  r := half * n;
  writeln(r:0:2, ' ', ratio:0:2, ' ', debug, ' ', shown);
  if shown then
    writeln('показано');
  r := ratio;
  writeln(r);
end.
