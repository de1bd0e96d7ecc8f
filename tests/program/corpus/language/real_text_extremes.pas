program RealTextExtremes;
var
  r: real;
  i: integer;
begin
  r := 1;
  for i := 1 to 6 do
  begin
    r := r * 1e5;
    writeln(r:0:0);
    writeln(r);
  end;
  r := 1;
  for i := 1 to 5 do
  begin
    r := r / 1e7;
    writeln(r:0:3, ' ', r:12, ' ', r);
  end;
  r := 1.7976931348623157e308;
  writeln(r);
  r := 5e-324;
  writeln(r);
  writeln(-r:0:2);
end.
