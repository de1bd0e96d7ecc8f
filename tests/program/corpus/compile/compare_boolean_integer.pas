program CompareBooleanInteger;
var
  b: boolean;
  i: integer;
begin
  b := true;
  i := 1;
  if b = i then
    writeln('равны');
end.
