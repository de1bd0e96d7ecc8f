program StringToInteger;
var
  x: integer;
begin
  x := 'пять';
  writeln(x);
end.
