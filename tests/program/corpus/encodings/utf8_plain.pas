program Utf8Plain;
{ UTF-8 без метки: ширина считает байты, по два на русскую букву }
var
  i: integer;
begin
  for i := 1 to 3 do
    writeln('Шаг ', i);
  writeln('Ёж':4, '|');
  writeln('Ёж':6, '|');
  writeln('й':3, '|', 'abc':3, '|');
end.
