program LengthOfArray;
var
  m: array[1..5] of integer;
begin
  writeln(length(m)); // не поддерживается
end.
