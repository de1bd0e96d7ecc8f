program Utf8Bom;
{ UTF-8 с меткой в начале файла }
var
  i: integer;
begin
  for i := 1 to 3 do
    writeln('Шаг ', i);
  writeln('Ёж':4, '|');
end.
