program Builtins;
var
  i, j: integer;
  r: real;
begin
  i := -7;
  writeln(abs(i), ' ', sqr(i), ' ', odd(i), ' ', odd(i + 1));
  r := -2.25;
  writeln(abs(r):0:2, ' ', sqr(r):0:4, ' ', sqrt(abs(r)):0:2);
  writeln(trunc(r), ' ', round(r), ' ', trunc(7.99), ' ', round(7.5), ' ', round(6.5));
  j := 10;
  inc(j);
  writeln(j);
  dec(j);
  dec(j);
  writeln(j);
  inc(j, 5);
  dec(j, 2 * 3);
  writeln(j);
  inc(i, j);
  writeln(i);
  r := sqrt(16);
  writeln(r:0:1, ' ', sqrt(2):0:8, ' ', sqrt(0):0:1);
  j := round(sqrt(50));
  i := trunc(sqrt(50));
  writeln(i, ' ', j);
  writeln(round(-7 / 2), ' ', trunc(-7 / 2), ' ', round(7 / 2), ' ', round(9 / 2));
  writeln(sqr(3) + sqr(4) = sqr(5), ' ', odd(sqr(3)));
end.
