program SelectionSort;
const
  n = 8;
var
  m: array[1..n] of integer;
  i, j, imin, t: integer;
begin
  for i := 1 to n do
    m[i] := random(19) - 9;
  for i := 1 to n - 1 do
  begin
    imin := i;
    for j := i + 1 to n do
      if m[j] < m[imin] then
        imin := j;
    if imin <> i then
    begin
      t := m[i];
      m[i] := m[imin];
      m[imin] := t;
    end;
  end;
  for i := 1 to n do
    write(m[i]:4);
  writeln;
end.
