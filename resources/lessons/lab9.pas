program lab9;
var
  m: array[1..6] of integer;
  i, j, t: integer;
begin
  randomize;
  for i := 1 to 6 do
    m[i] := random(10)+1;
  for i := 1 to 6 do
    write(m[i]:5);
  writeln;
  for i := 1 to 5 do
    for j := 1 to 6 - i do
      if m[j] > m[j + 1] then
      begin
        t := m[j];
        m[j] := m[j + 1];
        m[j + 1] := t;
      end;
  writeln('По возрастанию:');
  for i := 1 to 6 do
    write(m[i]:5);
  writeln;
end.
