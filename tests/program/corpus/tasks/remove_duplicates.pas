program RemoveDuplicates;
const
  n = 10;
var
  m: array[1..n] of integer;
  i, j, k: integer;
  seen: boolean;
begin
  for i := 1 to n do
    m[i] := random(4);
  k := 0;
  for i := 1 to n do
  begin
    seen := false;
    for j := 1 to k do
      if m[j] = m[i] then
      begin
        seen := true;
        break;
      end;
    if not seen then
    begin
      k := k + 1;
      m[k] := m[i];
    end;
  end;
  write('разных ', k, ':');
  for i := 1 to k do
    write(' ', m[i]);
  writeln;
end.
