program LiteralReals;
var
  i: integer;
begin
  writeln(2.5);
  writeln(0.1);
  writeln(1e10);
  writeln(-3.75);
  writeln(100.0);
  i := 3;
  writeln(i + 0.5);
  writeln(i * 1.1);
  writeln(i / 2);
  writeln(sqrt(2));
  writeln(sqrt(i));
  writeln(abs(-2.5), ' ', sqr(1.5));
end.
