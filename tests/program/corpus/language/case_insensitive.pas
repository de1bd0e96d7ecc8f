PROGRAM CaseInsensitive;
CONST
  Size = 3;
VAR
  Values: ARRAY[1..SIZE] OF Integer;
  Index, TOTAL: INTEGER;
  Flag: Boolean;
BEGIN
  Total := 0;
  FOR index := 1 TO size DO
  Begin
    VALUES[INDEX] := Index * 2;
    total := TOTAL + values[index]
  END;
  flag := TRUE And Not FALSE;
  WriteLn('Total = ', ToTaL, ' ', FLAG);
  IF Total > 10 THEN WRITELN('больше') ELSE WriteLn('не больше');
  wRiTe(ODD(total), ' ', ABS(-3), ' ', SQR(2), ' ', SqRt(4.0):0:0);
  WriteLN;
END.
