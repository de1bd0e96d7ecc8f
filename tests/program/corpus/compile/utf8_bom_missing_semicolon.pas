program Utf8BomMissingSemicolon;
begin
  writeln(1)
  writeln(2);
end.
