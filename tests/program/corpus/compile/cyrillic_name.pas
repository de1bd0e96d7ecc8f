program CyrillicName;
var
  сумма: integer;
begin
  сумма := 1;
end.
