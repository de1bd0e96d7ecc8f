program DigitSum;
var
  n, s, digits, reversed: integer;
begin
  n := 907531;
  s := 0;
  digits := 0;
  reversed := 0;
  while n > 0 do
  begin
    s := s + n mod 10;
    reversed := reversed * 10 + n mod 10;
    n := n div 10;
    digits := digits + 1;
  end;
  writeln('сумма цифр ', s, ', цифр ', digits, ', наоборот ', reversed);
end.
