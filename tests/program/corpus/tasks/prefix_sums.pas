program PrefixSums;
const
  n = 10;
var
  a, s: array[0..n] of integer;
  i, l, r: integer;
begin
  for i := 1 to n do
    a[i] := random(21) - 10;
  s[0] := 0;
  for i := 1 to n do
    s[i] := s[i - 1] + a[i];
  for i := 0 to n do
    write(s[i]:4);
  writeln;
  l := 3;
  r := 7;
  writeln('сумма a[', l, '..', r, '] = ', s[r] - s[l - 1]);
end.
