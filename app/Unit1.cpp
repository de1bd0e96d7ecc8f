#include "Unit1.h"
#include "lesson/LessonLook.h"
#include "platform/Application.h"
#include "platform/Caption.h"
#include "platform/ControlColor.h"
#include "platform/FindComponent.h"
#include "platform/input/EnterClicksButton.h"
#include "platform/input/ShortcutGuard.h"
#include "platform/window/Fonts.h"

#include <QLabel>
#include <utility>

TForm1::TForm1(RandomGenerator& random, TextClipboard& clipboard)
    : random_(random), clipboard_(clipboard)
{
    RegisterBundledFonts();
    setupUi(this);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    SetUpLessonLook(*this, *this);
    ScaleForTextHeight(*this);
    PlaceCredit(*Label9);
    new ShortcutGuard(*this);
    new EnterClicksButton(*this);
    ConnectEvents();
    FormCreate(this);
    SetUpAccessibility();
    Memo1->setFocus();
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
    DescribeLessonControls(*this);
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
