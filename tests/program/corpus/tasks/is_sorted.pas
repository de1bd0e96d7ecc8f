program IsSorted;
var
  m: array[1..6] of integer;
  i: integer;
  sorted, palindrome: boolean;
begin
  for i := 1 to 6 do
    m[i] := random(3);
  sorted := true;
  for i := 1 to 5 do
    if m[i] > m[i + 1] then
    begin
      sorted := false;
      break;
    end;
  palindrome := true;
  i := 1;
  while palindrome and (i <= 3) do
  begin
    palindrome := m[i] = m[7 - i];
    i := i + 1;
  end;
  writeln('по неубыванию: ', sorted, ', палиндром: ', palindrome);
end.
