program RoundHuge;
var
  r: real;
begin
  r := 1e15;
  writeln(round(r));
  r := r * 1e10;
  writeln(round(r));
end.
