{ Stands in for System's random and randomize in the programs that are compiled to be
  compared with the engine (fpc -FaLessonDraws): random(n) returns the draws given as the
  program's first argument ("1,3,0,3,2"), in order and then again from the first, as
  lesson --run --draws does. Only System is used: SysUtils would turn runtime errors into
  exceptions and change the exit codes. }
unit LessonDraws;

interface

function Random(Range: LongInt): LongInt;
{ Outside the engine's language: here only so that fpc compiles such programs. }
function Random: ValReal;
procedure Randomize;

implementation

{ The exit codes of a mistake in the draws, apart from fpc's runtime error numbers. }
const
  NoDraws = 90;
  DrawOutOfRange = 91;
  BadDraws = 92;

var
  Draws: array of LongInt;
  Next: LongInt = 0;

function Random(Range: LongInt): LongInt;
begin
  if Length(Draws) = 0 then
  begin
    Writeln(StdErr, 'LessonDraws: random(', Range, ') without draws');
    Halt(NoDraws);
  end;
  Random := Draws[Next mod Length(Draws)];
  Inc(Next);
  if (Random < 0) or (Random >= Range) then
  begin
    Writeln(StdErr, 'LessonDraws: draw ', Random, ' outside 0..', Range - 1);
    Halt(DrawOutOfRange);
  end;
end;

function Random: ValReal;
begin
  Random := System.Random;
end;

procedure Randomize;
begin
end;

procedure ReadDraws(const Text: string);
var
  Start, I, Code: LongInt;
begin
  Start := 1;
  for I := 1 to Length(Text) + 1 do
    if (I > Length(Text)) or (Text[I] = ',') then
    begin
      SetLength(Draws, Length(Draws) + 1);
      Val(Copy(Text, Start, I - Start), Draws[High(Draws)], Code);
      if Code <> 0 then
      begin
        Writeln(StdErr, 'LessonDraws: bad draws "', Text, '"');
        Halt(BadDraws);
      end;
      Start := I + 1;
    end;
end;

initialization
  if ParamCount > 0 then
    ReadDraws(ParamStr(1));
end.
