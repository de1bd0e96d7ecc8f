program Loops;
var
  i, j, n, s: integer;
begin
  n := 0;
  for i := 1 to n do
    writeln('не выполняется');
  for i := 5 to 1 do
    writeln('не выполняется');
  for i := 1 downto 5 do
    writeln('не выполняется');
  for i := 3 to 3 do
    writeln('один раз: ', i);
  for i := 10 downto 7 do
    write(i, ' ');
  writeln;
  n := 4;
  s := 0;
  for i := 1 to n do
  begin
    n := n + 1;
    s := s + 1;
  end;
  writeln('границы вычислены один раз: ', s, ' проходов, n = ', n);
  i := 10;
  while i > 100 do
    i := i - 1;
  writeln('while ни разу: ', i);
  repeat
    i := i + 5;
  until true;
  writeln('repeat один раз: ', i);
  i := 0;
  repeat
    i := i + 1;
    j := i * i
  until j > 50;
  writeln(i, ' ', j);
  s := 0;
  for i := -3 to 3 do
    for j := i to 3 do
      s := s + i * j;
  writeln('сумма ', s);
  i := 1;
  while i < 1000 do
    i := i * 3;
  writeln(i);
end.
