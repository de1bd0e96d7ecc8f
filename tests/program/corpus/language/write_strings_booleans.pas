program WriteStringsBooleans;
var
  b: boolean;
  n: integer;
begin
  writeln('Hello, world!');
  writeln('It''s ok, ''quoted''');
  writeln('');
  writeln('''');
  writeln('a':3, 'bc':1, '|');
  writeln('Привет, мир!');
  writeln('Привет':4, '|');
  writeln('abc':6, '|', 'x':0, '|');
  b := true;
  writeln(b, ' ', not b);
  writeln(b:6, '|', false:2, '|', true:0, '|');
  n := 3;
  writeln(n > 2, ' ', n = 4, ' ', (n < 5) and (n > 1));
  write('без перевода строки, ');
  write('и ещё');
  writeln;
  writeln;
  writeln('после пустой строки');
end.
