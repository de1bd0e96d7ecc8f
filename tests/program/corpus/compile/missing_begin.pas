program MissingBegin;
var
  x: integer;
  x := 1;
  writeln(x);
end.
