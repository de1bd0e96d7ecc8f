program CharacterCode;
begin
  writeln('строка', #13#10, 'ещё'); // не поддерживается
end.
