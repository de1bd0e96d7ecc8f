program MissingUntil;
var
  i: integer;
begin
  i := 0;
  repeat
    i := i + 1;
  writeln(i);
end.
