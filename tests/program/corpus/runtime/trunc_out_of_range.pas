program TruncOutOfRange;
var
  r: real;
  i: integer;
begin
  r := 1e9;
  i := trunc(r);
  writeln(i);
  r := r * 3;
  i := trunc(r);
  writeln(i);
end.
