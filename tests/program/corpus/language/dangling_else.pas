program DanglingElse;
var
  a, b: integer;
begin
  for a := 0 to 1 do
    for b := 0 to 1 do
    begin
      write(a, b, ': ');
      if a = 1 then
        if b = 1 then
          writeln('оба')
        else
          writeln('только a');
      if a = 0 then
        writeln('a = 0');
    end;
  a := 5;
  if a > 10 then
    writeln('больше 10')
  else if a > 3 then
    writeln('от 4 до 10')
  else if a > 0 then
    writeln('от 1 до 3')
  else
    writeln('не больше 0');
  if a > 0 then
  begin
    if a > 100 then
      writeln('много')
  end
  else
    writeln('не положительное');
  if a = 5 then
  else
    writeln('пустая ветвь then');
  if a <> 5 then
    writeln('нет');
end.
