#include "Unit1.h"
#include "platform/Application.h"
#include "platform/Caption.h"
#include "platform/ControlColor.h"
#include "platform/FindComponent.h"
#include "platform/input/EnterClicksButton.h"
#include "platform/input/ShortcutGuard.h"
#include "platform/window/Fonts.h"
#include "platform/window/Glyph.h"
#include "platform/window/Scaling.h"

#include <QLabel>
#include <initializer_list>
#include <utility>

namespace
{

// The layout is drawn for a window font 13 pixels high; another height scales it all.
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

TForm1::TForm1(RandomGenerator& random, TextClipboard& clipboard)
    : random_(random), clipboard_(clipboard)
{
    RegisterBundledFonts();
    setupUi(this);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    SetUpLook();
    const int textHeight = WindowsTextHeight(font());
    if (textHeight != designTextHeight)
        ScaleControls(*this, textHeight, designTextHeight);
    PlaceCredit();
    new ShortcutGuard(*this);
    new EnterClicksButton(*this);
    ConnectEvents();
    FormCreate(this);
    SetUpAccessibility();
    Memo1->setFocus();
}

void TForm1::SetUpLook()
{
    setFixedSize(size());
    setFont(Tahoma(11));
    SetColor(*this, clBtnFace);
    SetColor(*Panel1, clWhite);

    const std::initializer_list<QWidget*> lines = {code1,  code2,  code3,  code4,  code5,  code6,
                                                   code7,  code8,  code9,  code10, code11, code12,
                                                   code13, code14, code15, code16, code17, code18};
    SetLook(lines, Tahoma(24, true), clBlack);
    for (QWidget* line : lines)
        SetColor(*line, clWhite);

    const std::initializer_list<QWidget*> cells = {m1, m2, m3, m4, m5, xx, liMax};
    SetLook(cells, Tahoma(64), clMaroon);
    for (QWidget* cell : cells)
        SetColor(*cell, clInfoBk);

    SetLook({Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label10}, Tahoma(19),
            clSilver);

    Memo1->setFont(Tahoma(27, true));
    QPalette screen = Memo1->palette();
    screen.setColor(QPalette::Base, ToQColor(clCream));
    screen.setColor(QPalette::Text, ToQColor(clWindowText));
    Memo1->setPalette(screen);

    bbStart->setIcon(LoadGlyph(QStringLiteral(":/pictures/start.png")));
    bbNext->setIcon(LoadGlyph(QStringLiteral(":/pictures/next.png")));
    bbStop->setIcon(LoadGlyph(QStringLiteral(":/pictures/stop.png")));
    bbAuto->setIcon(LoadGlyph(QStringLiteral(":/pictures/auto.png")));
    bbPauseAuto->setIcon(LoadGlyph(QStringLiteral(":/pictures/pause.png")));
}

// What a screen reader says of each part of the window; nothing visible changes.
void TForm1::SetUpAccessibility()
{
    for (int k = 1; k <= 18; ++k)
        codem[k]->setAccessibleName(
            QStringLiteral("Строка %1: %2").arg(k).arg(codem[k]->text().trimmed()));
    for (int k = 1; k <= 5; ++k)
        mm[k]->setAccessibleName(QStringLiteral("m[%1]").arg(k));
    xx->setAccessibleName(QStringLiteral("x"));
    liMax->setAccessibleName(QStringLiteral("imax"));
    for (QLabel* cell : {mm[1], mm[2], mm[3], mm[4], mm[5], xx, liMax})
        SetCaption(*cell, cell->text());
    Memo1->setAccessibleName(QStringLiteral("Экран"));
    Memo1->setAccessibleDescription(QStringLiteral("Вывод программы"));
    bbStart->setAccessibleDescription(QStringLiteral("Начать пошаговое выполнение, клавиша F5"));
    bbNext->setAccessibleDescription(QStringLiteral("Следующий шаг, клавиша F8"));
    bbStop->setAccessibleDescription(QStringLiteral("Остановить выполнение, клавиша F6"));
    bbAuto->setAccessibleDescription(
        QStringLiteral("Автоматическое выполнение, шаг в секунду, клавиша F7"));
    bbPauseAuto->setAccessibleDescription(
        QStringLiteral("Переключить между автоматическим и пошаговым выполнением"));
}

// The credit takes the size of its text and keeps its distance to the bar's right and
// bottom edges, as the layout, scaled or not, gives it.
void TForm1::PlaceCredit()
{
    const QPoint corner = Label9->geometry().bottomRight();
    Label9->adjustSize();
    Label9->move(corner - QPoint(Label9->width() - 1, Label9->height() - 1));
}

void TForm1::ConnectEvents()
{
    Bind(bbStart, &QPushButton::clicked, this, [this] { bbStartClick(bbStart); });
    Bind(bbNext, &QPushButton::clicked, this, [this] { bbNextClick(bbNext); });
    Bind(bbStop, &QPushButton::clicked, this, [this] { bbStopClick(bbStop); });
    Bind(bbAuto, &QPushButton::clicked, this, [this] { bbAutoClick(bbAuto); });
    Bind(bbPauseAuto, &QPushButton::clicked, this, [this] { bbPauseAutoClick(bbPauseAuto); });
    Bind(&Timer1, &Timer::OnTimer, this, [this] { Timer1Timer(&Timer1); });
    Bind(aStart, &QAction::triggered, this, [this] { aStartExecute(aStart); });
    Bind(aNext, &QAction::triggered, this, [this] { aNextExecute(aNext); });
    Bind(AStop, &QAction::triggered, this, [this] { AStopExecute(AStop); });
    Bind(aAuto, &QAction::triggered, this, [this] { aAutoExecute(aAuto); });
    Bind(ACopyCode, &QAction::triggered, this, [this] { ACopyCodeExecute(ACopyCode); });
}

void TForm1::FormCreate(QObject*)
{
    for (int k = 1; k <= 5; ++k)
        mm[k] = qobject_cast<QLabel*>(FindComponent(*this, QStringLiteral("m%1").arg(k)));
    for (int k = 1; k <= 18; ++k)
        codem[k] = qobject_cast<QLabel*>(FindComponent(*this, QStringLiteral("code%1").arg(k)));
    NextStep = 0;
    EnterRunState(RunState::Idle);
}

void TForm1::EnterRunState(RunState state)
{
    const bool idle = state == RunState::Idle, stepping = state == RunState::Stepping;
    // Start is enabled in the idle state only: leaving it begins a run, coming back ends one.
    const bool begins = !idle && bbStart->isEnabled(), ends = idle && !bbStart->isEnabled();
    const std::pair<QPushButton*, bool> buttons[] = {
        {bbStart, idle}, {bbNext, stepping}, {bbStop, !idle}, {bbAuto, idle}, {bbPauseAuto, !idle}};
    // A button that loses its enabled flag while it has the focus hands the focus to the
    // window itself, not on to the next button, so a pupil's next Space press does nothing.
    for (const auto& [button, enabled] : buttons)
        if (!enabled && button->hasFocus())
            setFocus(Qt::OtherFocusReason);
    for (const auto& [button, enabled] : buttons)
        button->setEnabled(enabled);
    if (begins)
        emit RunBegun();
    if (ends)
        emit RunEnded();
}
