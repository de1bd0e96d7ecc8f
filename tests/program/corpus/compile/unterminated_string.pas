program UnterminatedString;
begin
  writeln('Привет);
  writeln('мир');
end.
