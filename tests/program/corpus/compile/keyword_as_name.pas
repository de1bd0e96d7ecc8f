program KeywordAsName;
var
  do: integer;
begin
  do := 1;
end.
