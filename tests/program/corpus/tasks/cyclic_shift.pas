program CyclicShift;
const
  n = 6;
var
  m: array[1..n] of integer;
  i, t, k: integer;
begin
  for i := 1 to n do
    m[i] := 10 * i;
  { влево на один }
  t := m[1];
  for i := 1 to n - 1 do
    m[i] := m[i + 1];
  m[n] := t;
  for i := 1 to n do
    write(m[i]:4);
  writeln;
  { вправо на два }
  for k := 1 to 2 do
  begin
    t := m[n];
    for i := n downto 2 do
      m[i] := m[i - 1];
    m[1] := t;
  end;
  for i := 1 to n do
    write(m[i]:4);
  writeln;
end.
