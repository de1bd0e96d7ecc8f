program StringConstant;
const
  greeting = 'Привет'; // не поддерживается
begin
  writeln(greeting);
end.
