program PrimesTrialDivision;
var
  n, d, count: integer;
  prime: boolean;
begin
  count := 0;
  n := 1;
  while count < 15 do
  begin
    n := n + 1;
    prime := true;
    d := 2;
    while d * d <= n do
    begin
      if n mod d = 0 then
      begin
        prime := false;
        break;
      end;
      d := d + 1;
    end;
    if not prime then
      continue;
    count := count + 1;
    write(n, ' ');
  end;
  writeln;
end.
