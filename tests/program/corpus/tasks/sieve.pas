program Sieve;
const
  n = 60;
var
  composite: array[2..n] of boolean;
  i, j, count: integer;
begin
  i := 2;
  while i * i <= n do
  begin
    if not composite[i] then
    begin
      j := i * i;
      while j <= n do
      begin
        composite[j] := true;
        j := j + i;
      end;
    end;
    i := i + 1;
  end;
  count := 0;
  for i := 2 to n do
    if not composite[i] then
    begin
      write(i, ' ');
      count := count + 1;
    end;
  writeln;
  writeln('простых до ', n, ': ', count);
end.
