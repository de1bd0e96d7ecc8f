program NoFinalLineBreak;
begin
  writeln('последняя строка без перевода');
end.