program StatementAfterFinalEnd;
begin
  writeln(1);
end;
  writeln(2);
end.
