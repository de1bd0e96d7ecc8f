program WriteIntegers;
var
  i, w: integer;
begin
  i := -42;
  writeln(i);
  writeln(i:6, '|');
  writeln(i:1, '|');
  writeln(i:0, '|');
  writeln(0:3, 7:1, 123456:3);
  writeln(2147483647, ' ', -2147483647 - 1);
  for w := 0 to 4 do
    writeln(w:w, '|');
  w := 8;
  writeln(i:w, i:w - 4, '|');
  write(1, 2, 3);
  write(' ');
  writeln;
  writeln(-0, +5, ' ', - -3);
end.
