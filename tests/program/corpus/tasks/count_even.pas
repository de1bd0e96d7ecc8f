program CountEven;
var
  m: array[1..12] of integer;
  i, even, odds: integer;
begin
  for i := 1 to 12 do
    m[i] := random(30) - 15;
  even := 0;
  odds := 0;
  for i := 1 to 12 do
  begin
    write(m[i], ' ');
    if odd(m[i]) then
      odds := odds + 1
    else
      even := even + 1;
  end;
  writeln;
  writeln('чётных: ', even, ', нечётных: ', odds);
  even := 0;
  for i := 1 to 12 do
    if m[i] mod 2 = 0 then
      inc(even);
  writeln('чётных (mod): ', even);
end.
