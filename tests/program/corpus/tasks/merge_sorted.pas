program MergeSorted;
var
  a: array[1..5] of integer;
  b: array[1..4] of integer;
  c: array[1..9] of integer;
  i, j, k: integer;
begin
  for i := 1 to 5 do
    a[i] := 2 * i;
  for j := 1 to 4 do
    b[j] := 3 * j - 1;
  i := 1;
  j := 1;
  k := 0;
  while (i <= 5) or (j <= 4) do
  begin
    k := k + 1;
    if (j > 4) or (i <= 5) and (a[i] <= b[j]) then
    begin
      c[k] := a[i];
      i := i + 1;
    end
    else
    begin
      c[k] := b[j];
      j := j + 1;
    end;
  end;
  for k := 1 to 9 do
    write(c[k]:3);
  writeln;
end.
