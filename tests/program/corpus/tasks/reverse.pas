program Reverse;
const
  n = 9;
var
  m: array[1..n] of integer;
  i, t: integer;
begin
  for i := 1 to n do
    m[i] := i * i;
  for i := 1 to n div 2 do
  begin
    t := m[i];
    m[i] := m[n - i + 1];
    m[n - i + 1] := t;
  end;
  for i := 1 to n do
    write(m[i]:4);
  writeln;
end.
