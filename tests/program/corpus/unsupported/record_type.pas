program RecordType;
var
  p: record x, y: integer; end; // не поддерживается
begin
  p.x := 1;
  writeln(p.x);
end.
