program twoarrays;
const
  n = 8;
var
  a: array[1..n] of integer;
  b: array[1..n] of integer;
  i, k, s: integer;
begin
  randomize;
  for i := 1 to n do
    a[i] := random(10);
  for i := 1 to n do
    b[i] := random(10);
  k := 0;
  s := 0;
  for i := 1 to n do
  begin
    if a[i] > b[i] then
      k := k + 1
    else
      s := s + b[i];
    write(a[i]:3);
  end;
  writeln;
  for i := 1 to n do
    write(b[i]:3);
  writeln;
  writeln('Больше: ', k, ', сумма: ', s);
  writeln('Готово');
end.
