#include "lesson/LessonLook.h"
#include "platform/ControlColor.h"
#include "platform/window/Fonts.h"
#include "platform/window/Glyph.h"
#include "platform/window/Scaling.h"
#include "ui_Unit1.h"

#include <initializer_list>

namespace
{

constexpr int designTextHeight = 13;

constexpr TColor clCream = 0xF0FBFF;

void SetLook(std::initializer_list<QWidget*> widgets, const QFont& font, TColor fontColor)
{
    for (QWidget* widget : widgets) {
        widget->setFont(font);
        SetFontColor(*widget, fontColor);
    }
}

} // namespace

void SetUpLessonLook(QWidget& window, Ui::TForm1& parts)
{
    window.setFixedSize(window.size());
    window.setFont(Tahoma(11));
    SetColor(window, clBtnFace);
    SetColor(*parts.Panel1, clWhite);

    const std::initializer_list<QWidget*> lines = {
        parts.code1,  parts.code2,  parts.code3,  parts.code4,  parts.code5,  parts.code6,
        parts.code7,  parts.code8,  parts.code9,  parts.code10, parts.code11, parts.code12,
        parts.code13, parts.code14, parts.code15, parts.code16, parts.code17, parts.code18};
    SetLook(lines, Tahoma(24, true), clBlack);
    for (QWidget* line : lines)
        SetColor(*line, clWhite);

    const std::initializer_list<QWidget*> cells = {parts.m1, parts.m2, parts.m3,   parts.m4,
                                                   parts.m5, parts.xx, parts.liMax};
    SetLook(cells, Tahoma(64), clMaroon);
    for (QWidget* cell : cells)
        SetColor(*cell, clInfoBk);

    SetLook({parts.Label1, parts.Label2, parts.Label3, parts.Label4, parts.Label5, parts.Label6,
             parts.Label7, parts.Label8, parts.Label10},
            Tahoma(19), clSilver);

    parts.Memo1->setFont(Tahoma(27, true));
    QPalette screen = parts.Memo1->palette();
    screen.setColor(QPalette::Base, ToQColor(clCream));
    screen.setColor(QPalette::Text, ToQColor(clWindowText));
    parts.Memo1->setPalette(screen);

    parts.bbStart->setIcon(LoadGlyph(QStringLiteral(":/pictures/start.png")));
    parts.bbNext->setIcon(LoadGlyph(QStringLiteral(":/pictures/next.png")));
    parts.bbStop->setIcon(LoadGlyph(QStringLiteral(":/pictures/stop.png")));
    parts.bbAuto->setIcon(LoadGlyph(QStringLiteral(":/pictures/auto.png")));
    parts.bbPauseAuto->setIcon(LoadGlyph(QStringLiteral(":/pictures/pause.png")));
}

void DescribeLessonControls(Ui::TForm1& parts)
{
    parts.Memo1->setAccessibleName(QStringLiteral("Экран"));
    parts.Memo1->setAccessibleDescription(QStringLiteral("Вывод программы"));
    parts.bbStart->setAccessibleDescription(
        QStringLiteral("Начать пошаговое выполнение, клавиша F5"));
    parts.bbNext->setAccessibleDescription(QStringLiteral("Следующий шаг, клавиша F8"));
    parts.bbStop->setAccessibleDescription(QStringLiteral("Остановить выполнение, клавиша F6"));
    parts.bbAuto->setAccessibleDescription(
        QStringLiteral("Автоматическое выполнение, шаг в секунду, клавиша F7"));
    parts.bbPauseAuto->setAccessibleDescription(
        QStringLiteral("Переключить между автоматическим и пошаговым выполнением"));
}

void ScaleForTextHeight(QWidget& window)
{
    const int textHeight = WindowsTextHeight(window.font());
    if (textHeight != designTextHeight)
        ScaleControls(window, textHeight, designTextHeight);
}

void PlaceCredit(QLabel& credit)
{
    const QPoint corner = credit.geometry().bottomRight();
    credit.adjustSize();
    credit.move(corner - QPoint(credit.width() - 1, credit.height() - 1));
}
