#pragma once

#include <cstdio>

class QString;

// Writes `text` to standard output or standard error so that it reads right: on a Windows
// console as the console's own Unicode text, elsewhere (a terminal, a pipe, a file) as
// UTF-8.
void WriteText(std::FILE* stream, const QString& text);

// From now on `stream` writes line breaks as the text has them, for a text that carries its
// own CR LF: Windows' text streams would write each LF as CR LF.
void KeepLineBreaks(std::FILE* stream);
