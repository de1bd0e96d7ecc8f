program ModByZero;
var
  m: array[1..4] of integer;
  i, s: integer;
begin
  m[1] := 3;
  m[2] := 2;
  m[3] := 0;
  m[4] := 5;
  s := 100;
  for i := 1 to 4 do
  begin
    s := s mod m[i] + 50;
    writeln(s);
  end;
end.
