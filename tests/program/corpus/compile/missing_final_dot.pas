program MissingFinalDot;
begin
  writeln('точки нет');
end
