program StringVariable;
var
  name: string; // не поддерживается
begin
  name := 'Петя';
  writeln(name);
end.
