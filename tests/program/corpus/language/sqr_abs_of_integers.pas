program SqrAbsOfIntegers;
{ fpc считает sqr и abs от переменной integer в 32 битах и без проверки переполнения,
  а сумму, разность, произведение, div и mod — в 64 битах }
var
  m: array[1..3] of integer;
  i, x: integer;
  s: real;
begin
  m[1] := 30000;
  m[2] := 50000;
  m[3] := -70000;
  s := 0;
  for i := 1 to 3 do
  begin
    writeln(sqr(m[i]), ' ', sqr(m[i] + 0), ' ', m[i] * m[i]);
    s := s + sqr(m[i]);
  end;
  writeln(s:0:0);
  x := -2147483647 - 1;
  writeln(abs(x), ' ', abs(x + 0), ' ', -x);
  x := abs(x);
  writeln(x);
  writeln(sqr(abs(m[2])), ' ', sqr(-m[2]));
end.
