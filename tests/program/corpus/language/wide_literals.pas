program WideLiterals;
var
  i: integer;
begin
  writeln(3000000000);
  i := 2000000000;
  writeln(i + i, ' ', i * 3 div 2);
  writeln(-2147483648);
  writeln(9223372036854775807);
end.
