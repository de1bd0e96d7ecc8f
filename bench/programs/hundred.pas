program tasks;
{ The classic tasks of the arrays topic, one after another: a program of 100 lines. }
const
  n = 20;
  limit = 50;
var
  m, sorted: array[1..n] of integer;
  prefix: array[0..n] of integer;
  i, j, t, sum, count, imax, imin, second, found, key: integer;
  average: real;
  swapped, present: boolean;
begin
  randomize;
  for i := 1 to n do
    m[i] := random(limit) - limit div 2;
  for i := 1 to n do
    write(m[i]:4);
  writeln;
  sum := 0;
  for i := 1 to n do
    sum := sum + m[i];
  average := sum / n;
  writeln('Сумма = ', sum, ', среднее = ', average:0:2);
  count := 0;
  for i := 1 to n do
    if (m[i] > 0) and odd(m[i]) then
      inc(count);
  writeln('Положительных нечётных: ', count);
  imax := 1;
  imin := 1;
  for i := 2 to n do
  begin
    if m[i] > m[imax] then
      imax := i
    else if m[i] < m[imin] then
      imin := i;
  end;
  writeln('Максимум m[', imax, '] = ', m[imax], ', минимум m[', imin, '] = ', m[imin]);
  second := -limit;
  for i := 1 to n do
    if (m[i] > second) and (m[i] < m[imax]) then
      second := m[i];
  writeln('Второй максимум: ', second);
  key := m[n div 2];
  i := 1;
  while (i <= n) and (m[i] <> key) do
    i := i + 1;
  present := i <= n;
  if present then
    found := i
  else
    found := 0;
  writeln('Первое ', key, ' стоит на месте ', found);
  prefix[0] := 0;
  for i := 1 to n do
    prefix[i] := prefix[i - 1] + m[i];
  writeln('Сумма первых десяти: ', prefix[10]);
  for i := 1 to n do
    sorted[i] := m[i];
  repeat
    swapped := false;
    for j := 1 to n - 1 do
      if sorted[j] > sorted[j + 1] then
      begin
        t := sorted[j];
        sorted[j] := sorted[j + 1];
        sorted[j + 1] := t;
        swapped := true
      end;
  until not swapped;
  for i := 1 to n do
    write(sorted[i]:4);
  writeln;
  for i := 1 to n div 2 do
  begin
    t := m[i];
    m[i] := m[n + 1 - i];
    m[n + 1 - i] := t;
  end;
  t := m[n];
  for i := n downto 2 do
    m[i] := m[i - 1];
  m[1] := t;
  for i := 1 to n do
    write(m[i]:4);
  writeln;
  count := 0;
  for i := 1 to n do
  begin
    if m[i] = 0 then
      continue;
    if abs(m[i]) > limit then
      break;
    count := count + sqr(m[i]) mod 7;
  end;
  writeln('Сумма квадратов по модулю 7: ', count);
  writeln('Корень из суммы модулей: ', sqrt(abs(sum)):0:3);
  writeln('Округление среднего: ', round(average), ', целая часть: ', trunc(average));
  writeln('Всё положительное: ', sum > 0, ', чётная сумма: ', not odd(sum));
end.
