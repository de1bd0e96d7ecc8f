program IndexWritten;
var
  m: array[0..9] of integer;
  k: integer;
begin
  k := 0;
  while true do
  begin
    m[k * 3] := k;
    write(k, ' ');
    k := k + 1;
  end;
end.
