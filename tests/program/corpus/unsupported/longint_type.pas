program LongintType;
var
  big: int64; // не поддерживается
begin
  big := 1;
  writeln(big);
end.
