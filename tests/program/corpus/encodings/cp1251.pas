program Cp1251;
{ Файл в кодировке Windows-1251, как его сохраняет Паскаль в русской Windows }
var
  m: array[1..3] of integer;
  i: integer;
begin
  for i := 1 to 3 do
    m[i] := i * 11;
  writeln('Массив:');
  for i := 1 to 3 do
    writeln('Элемент ', i, ' = ', m[i]:3);
  writeln('Ширина считает байты:', 'Ёж':4, '|');
  writeln('Длинная строка с буквами ёЁ «кавычками» и №':50, '|');
end.
