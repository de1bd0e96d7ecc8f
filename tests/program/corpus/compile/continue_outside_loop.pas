program ContinueOutsideLoop;
begin
  writeln('начало');
  continue;
end.
