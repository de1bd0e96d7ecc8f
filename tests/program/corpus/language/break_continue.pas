program BreakContinue;
var
  i, j, s: integer;
begin
  for i := 1 to 10 do
  begin
    if i mod 3 = 0 then
      continue;
    if i > 8 then
      break;
    write(i, ' ');
  end;
  writeln;
  i := 0;
  while true do
  begin
    i := i + 1;
    if odd(i) then
      continue;
    write(i, ' ');
    if i >= 10 then
      break;
  end;
  writeln;
  i := 0;
  repeat
    i := i + 1;
    if i = 2 then
      continue;
    write(i, ' ');
    if i = 4 then
      break;
  until i >= 6;
  writeln;
  s := 0;
  for i := 1 to 4 do
    for j := 1 to 4 do
    begin
      if j > i then
        break;
      if j = 2 then
        continue;
      s := s + 10 * i + j;
    end;
  writeln('вложенные: ', s);
  for i := 5 downto 1 do
  begin
    j := 0;
    while j < i do
    begin
      j := j + 1;
      if j = 3 then
        break;
    end;
    write(j);
  end;
  writeln;
end.
