program IndexBelow;
var
  m: array[1..5] of integer;
  i: integer;
begin
  for i := 5 downto 1 do
    m[i] := 6 - i;
  i := 5;
  repeat
    writeln('m[', i, '] = ', m[i]);
    i := i - 2;
    m[i] := 0;
  until i < 0;
end.
