program WriteToFile;
var
  f: text; // не поддерживается
begin
  assign(f, '/dev/null');
  rewrite(f);
  writeln(f, 1);
  close(f);
end.
