program TypedConstant;
const
  n: integer = 5; // не поддерживается
begin
  writeln(n);
end.
