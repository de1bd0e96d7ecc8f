#include "teaching/Teaching.h"

Teaching::Teaching(TForm1& form, ChosenValues& chosen)
    : bar(form), values(form, bar, chosen), exercise(form, bar)
{
}
