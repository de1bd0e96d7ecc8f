program MultiplicationTable;
var
  i, j: integer;
begin
  write('   |');
  for j := 1 to 9 do
    write(j:4);
  writeln;
  for j := 0 to 9 do
    write('----');
  writeln;
  for i := 1 to 9 do
  begin
    write(i:2, ' |');
    for j := 1 to 9 do
      write(i * j:4);
    writeln;
  end;
end.
