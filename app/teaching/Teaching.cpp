#include "teaching/Teaching.h"

Teaching::Teaching(TForm1& form, ChosenValues& chosen, RunDraws& draws, TextClipboard& clipboard)
    : bar(form), values(form, bar, chosen), history(form, draws), exercise(form, bar, history),
      trace(form, history, clipboard), help(form)
{
}
