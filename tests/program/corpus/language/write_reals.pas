program WriteReals;
var
  r: real;
  i: integer;
begin
  r := 2.5;
  writeln(r);
  writeln(-r);
  writeln(r:10);
  writeln(r:12);
  writeln(r:0);
  writeln(r:8:2, '|');
  writeln(r:0:0, ' ', 3.5:0:0, ' ', -2.5:0:0);
  r := 0;
  writeln(r);
  writeln(r:0:3);
  r := 1 / 3;
  writeln(r);
  writeln(r:0:5, ' ', r:10:8, ' ', r:3:0);
  r := -1234.5678;
  writeln(r:0:2, ' ', r:12:1, ' ', r:15);
  r := 2.675;
  writeln(r:0:2);
  r := 0.125;
  writeln(r:0:2, ' ', 0.375:0:2);
  r := 1e-7;
  writeln(r, ' ', r:0:10);
  r := 123456789012.0;
  writeln(r, ' ', r:0:1);
  r := 1e20;
  writeln(r:0:0);
  r := 9.995;
  writeln(r:0:2, ' ', r:5:1);
  r := 0.5;
  writeln(r:0:0, ' ', 1.5:0:0);
  for i := 1 to 4 do
    writeln(i / 7:0:i, ' ', i / 7:i + 8);
end.
