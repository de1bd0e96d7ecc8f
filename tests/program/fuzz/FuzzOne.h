#pragma once

#include <QByteArray>

// One fuzzing input: the bytes up to the first NUL are a .pas file, decoded, lexed, parsed
// and checked; when they compile, they run for a few thousand steps with frames made as a
// window would make them, and a copy of the machine taken now and then, as the run's
// history does. Bytes after the NUL are the program's input; random draws come from the
// bytes' hash. True when the program compiled.
bool FuzzOne(const QByteArray& bytes);
