program Triangle;
var
  row, col: integer;
begin
  for row := 1 to 5 do
  begin
    for col := 1 to 5 - row do
      write(' ');
    for col := 1 to 2 * row - 1 do
      write('#');
    writeln;
  end;
  row := 5;
  repeat
    for col := 1 to row do
      write(col);
    writeln;
    row := row - 2;
  until row < 1;
end.
