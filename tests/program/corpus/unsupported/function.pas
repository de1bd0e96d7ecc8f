program WithFunction;

function Square(x: integer): integer; // не поддерживается
begin
  Square := x * x;
end;

begin
  writeln(Square(5));
end.
