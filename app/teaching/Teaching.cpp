#include "teaching/Teaching.h"

Teaching::Teaching(TForm1& form) : bar(form), exercise(form, bar) {}
