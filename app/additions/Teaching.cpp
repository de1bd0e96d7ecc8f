#include "additions/Teaching.h"

Teaching::Teaching(TForm1& form, ChosenValues& chosen, RunDraws& draws, TextClipboard& clipboard)
    : lesson(form), front(lesson), programs(lesson, front, draws, clipboard), bar(front),
      values(front, bar, chosen), history(front, draws), exercise(front, bar, history),
      trace(front, history, clipboard), editor(front, bar, programs),
      sources(front, bar, programs, editor), help(front), speech(front, history, exercise)
{
}
