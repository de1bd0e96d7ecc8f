program TwoDimensionalArray;
var
  a: array[1..3, 1..3] of integer; // не поддерживается
begin
  a[1, 1] := 1;
  writeln(a[1, 1]);
end.
