program InsertionSort;
const
  n = 8;
var
  m: array[1..n] of integer;
  i, j, key: integer;
begin
  for i := 1 to n do
    m[i] := random(50);
  for i := 2 to n do
  begin
    key := m[i];
    j := i - 1;
    { при j = 0 элемент m[0] не читается: and не вычисляет вторую часть }
    while (j >= 1) and (m[j] > key) do
    begin
      m[j + 1] := m[j];
      j := j - 1;
    end;
    m[j + 1] := key;
  end;
  for i := 1 to n do
    write(m[i]:3);
  writeln;
end.
