program Cp1251MissingSemicolon;
{ Ошибка в файле Windows-1251 }
begin
  writeln('Привет');
  writeln('мир')
  writeln('!');
end.
