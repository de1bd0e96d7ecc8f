#pragma once

#include <QColor>
#include <cstdint>

class QWidget;

// A colour as the original platform stores it: $00BBGGRR for a fixed colour,
// $FF000000 plus the system colour index for a colour of the desktop scheme.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clBtnShadow = 0xFF000010;
inline constexpr TColor clBtnHighlight = 0xFF000014;
inline constexpr TColor clInfoBk = 0xFF000018;

// System colours resolve through the application palette, so they follow the desktop.
QColor ToQColor(TColor color);

// The background a widget paints behind its text (it must fill its background).
void SetColor(QWidget& widget, TColor color);
QColor Color(const QWidget& widget);

// The colour of a widget's text, in every state, disabled included.
void SetFontColor(QWidget& widget, TColor color);
QColor FontColor(const QWidget& widget);
