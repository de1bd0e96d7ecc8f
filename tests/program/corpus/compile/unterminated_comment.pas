program UnterminatedComment;
begin
  writeln(1);
  { этот комментарий не закрыт
  writeln(2);
end.
