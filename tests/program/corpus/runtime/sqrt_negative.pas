program SqrtNegative;
var
  i: integer;
  r: real;
begin
  for i := 2 downto -1 do
  begin
    r := sqrt(i);
    writeln(r:0:4);
  end;
end.
