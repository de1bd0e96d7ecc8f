program PiConstant;
begin
  writeln(pi:0:4); // не поддерживается
end.
