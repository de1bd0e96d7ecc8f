program CharVariable;
var
  c: char; // не поддерживается
begin
  c := 'a';
  writeln(c);
end.
