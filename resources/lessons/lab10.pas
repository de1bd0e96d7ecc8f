program lab10;
var
  m: array[1..6] of integer;
  i, j, imin, t: integer;
begin
  randomize;
  for i := 1 to 6 do
    m[i] := random(10)+1;
  for i := 1 to 6 do
    write(m[i]:5);
  writeln;
  for i := 1 to 5 do
  begin
    imin := i;
    for j := i + 1 to 6 do
      if m[j] < m[imin] then
        imin := j;
    t := m[i];
    m[i] := m[imin];
    m[imin] := t;
  end;
  writeln('По возрастанию:');
  for i := 1 to 6 do
    write(m[i]:5);
  writeln;
end.
