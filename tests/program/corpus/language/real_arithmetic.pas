program RealArithmetic;
var
  a, b, c: real;
  i, j: integer;
begin
  a := 7;
  b := 2;
  i := 7;
  j := 2;
  c := a / b;
  writeln(c:0:2);
  writeln(i / j:0:2);
  c := i / j;
  writeln(c);
  c := a * b - i / 4 + j;
  writeln(c);
  c := sqrt(a);
  writeln(c);
  c := sqrt(i);
  writeln(c:0:6);
  c := sqr(a) + sqr(b);
  writeln(c);
  c := abs(-a) + abs(b - a);
  writeln(c:0:1);
  c := i;
  writeln(c);
  c := -i / j;
  writeln(c);
  writeln(a > b, ' ', a = 7, ' ', c < -3.4, ' ', i = a);
  writeln(trunc(c), ' ', round(c), ' ', trunc(-c), ' ', round(-c));
  writeln(trunc(2.999), ' ', round(2.5), ' ', round(3.5), ' ', round(-0.5), ' ', round(-1.5));
  c := 0.1 + 0.2;
  writeln(c);
  c := 1e10 / 3;
  writeln(c:0:3);
end.
