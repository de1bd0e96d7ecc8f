program BooleanLogic;
var
  p, q, r: boolean;
  i: integer;
begin
  for i := 0 to 3 do
  begin
    p := odd(i);
    q := i >= 2;
    r := p and q or not p and not q;
    writeln(p:6, q:6, p and q:6, p or q:6, p xor q:6, not p:6, r:6);
  end;
  p := true;
  q := false;
  writeln(p = q, ' ', p <> q, ' ', q < p, ' ', p <= q, ' ', p > q, ' ', q >= q);
  writeln(not p or q, ' ', not (p or q), ' ', p and not q);
  r := (3 > 2) = (2 > 1);
  writeln(r);
  if p and not q then
    writeln('p и не q');
  if not q then
    writeln('не q');
end.
