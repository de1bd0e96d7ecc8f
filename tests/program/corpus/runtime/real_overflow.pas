program RealOverflow;
var
  r: real;
  i: integer;
begin
  r := 10;
  for i := 1 to 400 do
  begin
    r := r * r;
    writeln(i, ': ', r < 1e300);
  end;
end.
