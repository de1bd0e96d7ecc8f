program TypeDeclaration;
type // не поддерживается
  TArray = array[1..5] of integer;
var
  m: TArray;
begin
  m[1] := 1;
  writeln(m[1]);
end.
