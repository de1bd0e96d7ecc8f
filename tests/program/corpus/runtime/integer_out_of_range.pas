program IntegerOutOfRange;
var
  f, i: integer;
begin
  f := 1;
  for i := 1 to 20 do
  begin
    f := f * i;
    writeln(i, '! = ', f);
  end;
end.
