program IntegerOperators;
var
  a, b: integer;
begin
  a := 17;
  b := 5;
  writeln(a + b, ' ', a - b, ' ', a * b, ' ', a div b, ' ', a mod b);
  writeln(-a div b, ' ', -a mod b, ' ', a div -b, ' ', a mod -b, ' ', -a div -b, ' ', -a mod -b);
  writeln(-7 div 2, ' ', -7 mod 2, ' ', 7 div -2, ' ', 7 mod -2);
  writeln(a + b * 2, ' ', (a + b) * 2, ' ', a - b - 2, ' ', a div b * b + a mod b);
  writeln(-a, ' ', -(a - b), ' ', - -a, ' ', +a);
  writeln(a and b, ' ', a or b, ' ', a xor b, ' ', not a, ' ', not 0);
  writeln(a * 2 div 3, ' ', a * (2 div 3), ' ', 2 * -3);
  writeln(abs(-17), ' ', abs(17), ' ', sqr(-12), ' ', odd(a), ' ', odd(-4));
  a := 2147483647;
  writeln(a + 1, ' ', a * 2, ' ', -a - 2);
  b := a div 2 + 1;
  writeln(b * 2 - a);
  a := 1000000;
  writeln(a * a, ' ', a * a div a);
end.
