program CountInRange;
const
  n = 10;
  low = -5;
  high = 5;
var
  m: array[1..n] of integer;
  i, inside, positive, negative, zeros: integer;
begin
  for i := 1 to n do
    m[i] := random(21) - 10;
  inside := 0;
  positive := 0;
  negative := 0;
  zeros := 0;
  for i := 1 to n do
  begin
    if (m[i] >= low) and (m[i] <= high) then
      inside := inside + 1;
    if m[i] > 0 then
      positive := positive + 1
    else if m[i] < 0 then
      negative := negative + 1
    else
      zeros := zeros + 1;
  end;
  writeln('в отрезке [', low, '; ', high, ']: ', inside);
  writeln('положительных ', positive, ', отрицательных ', negative, ', нулей ', zeros);
end.
