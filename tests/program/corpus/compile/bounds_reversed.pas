program BoundsReversed;
var
  m: array[5..1] of integer;
begin
  writeln('нет');
end.
