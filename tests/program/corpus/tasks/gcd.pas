program Gcd;
var
  a, b, t, a0, b0: integer;
begin
  a0 := 1071;
  b0 := 462;
  a := a0;
  b := b0;
  while b <> 0 do
  begin
    t := a mod b;
    a := b;
    b := t;
  end;
  writeln('НОД(', a0, ', ', b0, ') = ', a);
  writeln('НОК = ', a0 div a * b0);
  { вычитанием }
  a := a0;
  b := b0;
  repeat
    if a > b then
      a := a - b
    else if b > a then
      b := b - a;
  until a = b;
  writeln('НОД вычитанием = ', a);
end.
