program UsesUnit;
uses crt; // не поддерживается
begin
  writeln('crt');
end.
