program OddOfReal;
var
  r: real;
begin
  r := 3;
  writeln(odd(r));
end.
