program ReadCrlf;
var
  i, n: integer;
  r: real;
begin
  readln(n);
  for i := 1 to n do
  begin
    readln(r);
    writeln(i, ': ', r:0:2);
  end;
end.
