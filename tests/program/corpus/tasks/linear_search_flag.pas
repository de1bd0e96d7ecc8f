program LinearSearchFlag;
const
  n = 6;
var
  m: array[1..n] of integer;
  i, x: integer;
  found: boolean;
begin
  for i := 1 to n do
    m[i] := random(10);
  for i := 1 to n do
    write(m[i]:3);
  writeln;
  x := 7;
  found := false;
  i := 1;
  while (i <= n) and not found do
    if m[i] = x then
      found := true
    else
      i := i + 1;
  if found then
    writeln(x, ' найден на месте ', i)
  else
    writeln(x, ' не найден');
  x := 9;
  i := 1;
  while (i <= n) and (m[i] <> x) do
    i := i + 1;
  if i <= n then
    writeln(x, ' найден на месте ', i)
  else
    writeln(x, ' не найден');
end.
