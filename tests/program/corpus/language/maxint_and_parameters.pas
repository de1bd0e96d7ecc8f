program MaxintAndParameters(input, output);
var
  i: integer;
begin
  i := maxint;
  writeln(maxint, ' ', i, ' ', maxint + 1, ' ', -maxint - 1);
  i := -maxint;
  dec(i);
  writeln(i, ' ', maxint div 2, ' ', maxint mod 10);
end.
