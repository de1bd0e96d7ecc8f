program ReadConstant;
const
  n = 3;
begin
  read(n);
end.
