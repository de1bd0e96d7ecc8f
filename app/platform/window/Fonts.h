#pragma once

class QFont;

// Makes the faces built into the program (":/fonts") available to it; once per application
// object.
void RegisterBundledFonts();

// Tahoma with a character height of `pixelSize` pixels.
QFont Tahoma(int pixelSize, bool bold = false);

// The text height of `font` as the original platform measures it: the face's Windows
// ascent plus descent (OS/2 usWinAscent + usWinDescent) at the font's pixel size, rounded.
int WindowsTextHeight(const QFont& font);
