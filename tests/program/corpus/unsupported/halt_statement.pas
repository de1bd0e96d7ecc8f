program HaltStatement;
begin
  writeln('до');
  halt; // не поддерживается
  writeln('после');
end.
