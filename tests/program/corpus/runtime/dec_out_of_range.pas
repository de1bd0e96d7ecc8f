program DecOutOfRange;
var
  m: array[1..2] of integer;
begin
  m[1] := -2147483647;
  dec(m[1]);
  writeln(m[1]);
  dec(m[1]);
  writeln(m[1]);
end.
