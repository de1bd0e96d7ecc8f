program MixedExpressions;
var
  m: array[1..4] of real;
  k: array[1..4] of integer;
  i: integer;
  r: real;
begin
  for i := 1 to 4 do
  begin
    k[i] := i * i - 5;
    m[i] := k[i] / 2;
  end;
  for i := 1 to 4 do
    writeln(k[i]:3, m[i]:8:2, k[i] * m[i]:8:2, m[i] - k[i]:0:3);
  r := k[1] + m[2] * k[3] - m[4] / k[4];
  writeln(r:0:4);
  writeln(k[2] * 3 + 1:5, (k[4] + 1) div 2:5, k[3] mod 3:5);
  writeln(m[k[3]]:0:1, ' ', k[k[3] - 3]);
  r := k[4];
  writeln(r / k[3]:0:5);
  writeln((m[1] < m[2]) and (k[3] > 0), ' ', odd(k[1]) or (m[4] = 5.5));
end.
