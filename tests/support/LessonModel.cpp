/*
 * Implements a reference model of the lesson window and the helpers that read the real window into
 * the same Look record, so a test can compare them field by field. Observe reads the window's
 * buttons, Auto flag, timer, NextStep, 18 listing lines, 5 cells, X, IMAX, screen and bottom bar,
 * and Differences names each field where two Looks differ. LessonModel keeps its own Look together
 * with the lesson program's m, x and imax. Click acts only on an enabled button and drives Enter,
 * Step and Stop, while Tick performs one step when the timer flag is set. Subclasses hook in
 * through Draw, Stepped and Stopped.
 */
#include "LessonModel.h"

#include "TForm1Probe.h"
#include "platform/ControlColor.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace
{

// The colours are built once as QColor values, so Look fields compare directly against what
// Observe reads from the window.
const QColor white = ToQColor(clWhite), yellow = ToQColor(clYellow), black = ToQColor(clBlack);
const QColor blue = ToQColor(clBlue), green = ToQColor(clGreen), maroon = ToQColor(clMaroon);
// Cells uses lightOrange for a cell being read and yellow for one being written.
const QColor lightOrange(255, 194, 128);
QColor Rest()
{
    return ToQColor(clInfoBk);
}

QString Name(const QColor& color)
{
    return color.name();
}

// Appends one message per differing index, numbered from 1. Colours are shown by name, and strings
// are quoted.
template <class T, std::size_t N>
void Compare(QStringList& out, const char* field, const std::array<T, N>& a,
             const std::array<T, N>& b)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (a[i] == b[i])
            continue;
        if constexpr (std::is_same_v<T, QColor>)
            out << QStringLiteral("%1[%2]: expected %3, got %4")
                       .arg(field)
                       .arg(i + 1)
                       .arg(Name(a[i]), Name(b[i]));
        else if constexpr (std::is_same_v<T, bool>)
            out << QStringLiteral("%1[%2]: expected %3, got %4")
                       .arg(field)
                       .arg(i + 1)
                       .arg(a[i])
                       .arg(b[i]);
        else
            out << QStringLiteral("%1[%2]: expected '%3', got '%4'")
                       .arg(field)
                       .arg(i + 1)
                       .arg(a[i], b[i]);
    }
}

} // namespace

const QString barCredit = QStringLiteral("Пошаговое выполнение программы");

// The result is an empty string when the two Looks are equal, because joining an empty list gives
// nothing. Auto and Timer report only the expected value, since the actual one is its negation.
QString Differences(const Look& e, const Look& a)
{
    QStringList out;
    Compare(out, "buttons", e.buttons, a.buttons);
    if (e.autoRun != a.autoRun)
        out << QStringLiteral("Auto: expected %1").arg(e.autoRun);
    if (e.timer != a.timer)
        out << QStringLiteral("Timer1: expected %1").arg(e.timer);
    if (e.nextStep != a.nextStep)
        out << QStringLiteral("NextStep: expected %1, got %2").arg(e.nextStep).arg(a.nextStep);
    Compare(out, "line background", e.lineBack, a.lineBack);
    Compare(out, "line font", e.lineFont, a.lineFont);
    Compare(out, "cell", e.cellText, a.cellText);
    Compare(out, "cell background", e.cellBack, a.cellBack);
    if (e.xText != a.xText || e.xBack != a.xBack)
        out << QStringLiteral("X: expected '%1' on %2, got '%3' on %4")
                   .arg(e.xText, Name(e.xBack), a.xText, Name(a.xBack));
    if (e.imaxText != a.imaxText || e.imaxBack != a.imaxBack)
        out << QStringLiteral("IMAX: expected '%1' on %2, got '%3' on %4")
                   .arg(e.imaxText, Name(e.imaxBack), a.imaxText, Name(a.imaxBack));
    if (e.screen != a.screen)
        out << QStringLiteral("screen: expected [%1], got [%2]")
                   .arg(e.screen.join(u'|'), a.screen.join(u'|'));
    if (e.bar != a.bar)
        out << QStringLiteral("bar: expected '%1', got '%2'").arg(e.bar, a.bar);
    return out.join(QStringLiteral("; "));
}

// A cleared screen becomes an empty list rather than one empty line, so it equals Look's empty
// screen.
QStringList ScreenLines(const TForm1& form)
{
    const QString text = form.Memo1->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// Only direct children visible relative to Panel6 count, sorted by x so the order follows the
// screen rather than creation order.
QList<QLabel*> BarLabels(const TForm1& form)
{
    QList<QLabel*> shown;
    for (QLabel* label : form.Panel6->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->isVisibleTo(form.Panel6))
            shown << label;
    std::sort(shown.begin(), shown.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    return shown;
}

QString BarText(const TForm1& form)
{
    QStringList texts;
    for (const QLabel* label : BarLabels(form))
        texts << label->text();
    return texts.join(QStringLiteral(" | "));
}

Look Observe(TForm1& form)
{
    Look look;
    const QPushButton* buttons[] = {form.bbStart, form.bbNext, form.bbStop, form.bbAuto,
                                    form.bbPauseAuto};
    for (std::size_t i = 0; i < 5; ++i)
        look.buttons[i] = buttons[i]->isEnabled();
    look.autoRun = form.Auto;
    look.timer = form.Timer1.Enabled();
    // NextStep is private to the window, so it is read through the probe.
    look.nextStep = TForm1Probe(form).NextStep();
    // The window's codem and mm are indexed from 1, while the arrays are 0-based, hence k - 1.
    for (int k = 1; k <= 18; ++k) {
        look.lineBack[std::size_t(k - 1)] = Color(*form.codem[k]);
        look.lineFont[std::size_t(k - 1)] = FontColor(*form.codem[k]);
    }
    for (int k = 1; k <= 5; ++k) {
        look.cellText[std::size_t(k - 1)] = form.mm[k]->text();
        look.cellBack[std::size_t(k - 1)] = Color(*form.mm[k]);
    }
    look.xText = form.xx->text();
    look.xBack = Color(*form.xx);
    look.imaxText = form.liMax->text();
    look.imaxBack = Color(*form.liMax);
    look.screen = ScreenLines(form);
    look.bar = BarText(form);
    return look;
}

// The model starts idle, with white lines, black fonts, "?!" in every cell and in X and IMAX, and
// the credit in the bar.
LessonModel::LessonModel(QList<int> values) : values_(std::move(values))
{
    Enter(RunState::Idle);
    look_.lineBack.fill(white);
    look_.lineFont.fill(black);
    look_.cellText.fill(QStringLiteral("?!"));
    look_.cellBack.fill(Rest());
    look_.xText = look_.imaxText = QStringLiteral("?!");
    look_.xBack = look_.imaxBack = Rest();
    look_.bar = barCredit;
}

// The buttons of each state: Start, Next, Stop, Auto, Pause.
void LessonModel::Enter(RunState state)
{
    switch (state) {
    case RunState::Idle:
        look_.buttons = {true, false, false, true, false};
        break;
    case RunState::Stepping:
        look_.buttons = {false, true, true, false, true};
        break;
    case RunState::AutoRunning:
        look_.buttons = {false, false, true, false, true};
        break;
    }
}

// A disabled button is ignored, which is why Key can just call Click. Start and Auto reset the
// script and at once perform step 0. Pause toggles between the two run states: from AutoRunning it
// clears autoRun and the timer and enables Next, and pressing it again resumes the auto run.
void LessonModel::Click(Button button)
{
    if (!Enabled(button))
        return;
    switch (button) {
    case Button::Start:
        Enter(RunState::Stepping);
        look_.autoRun = false;
        look_.nextStep = 0;
        stepsInRun_ = 0;
        Step();
        break;
    case Button::Next:
        Step();
        break;
    case Button::Stop:
        Stop();
        break;
    case Button::Auto:
        Enter(RunState::AutoRunning);
        look_.autoRun = true;
        look_.nextStep = 0;
        stepsInRun_ = 0;
        Step();
        look_.timer = true;
        break;
    case Button::Pause:
        look_.autoRun = !look_.autoRun;
        look_.timer = look_.autoRun;
        Enter(look_.autoRun ? RunState::AutoRunning : RunState::Stepping);
        break;
    }
}

// The timer flag is cleared before Step. Step sets it again only while autoRun is on and the run
// continues, so each Tick performs exactly one step.
void LessonModel::Tick()
{
    if (!look_.timer)
        return;
    look_.timer = false;
    Step();
}

// Every field is reset except the screen, which keeps the run's output and gains the closing line.
void LessonModel::Stop()
{
    look_.timer = false;
    look_.autoRun = false;
    look_.nextStep = 0;
    look_.lineBack.fill(white);
    look_.lineFont.fill(black);
    look_.cellBack.fill(Rest());
    look_.cellText.fill(QStringLiteral("?!"));
    look_.xText = look_.imaxText = QStringLiteral("?!");
    look_.xBack = look_.imaxBack = Rest();
    Enter(RunState::Idle);
    look_.screen << QStringLiteral("Программа закончена...");
    Stopped();
}

// Restore does not touch nextValue_, lastLine_ or lastPrinted_, so later draws continue from the
// current position in values_.
void LessonModel::Restore(const Moment& moment)
{
    look_ = moment.look;
    m_ = moment.m;
    x_ = moment.x;
    imax_ = moment.imax;
    stepsInRun_ = moment.stepsInRun;
}

// The line is 1-based (1 to 18), and filling white first leaves only one yellow line.
void LessonModel::Highlight(int line)
{
    lastLine_ = line;
    look_.lineBack.fill(white);
    look_.lineBack[std::size_t(line - 1)] = yellow;
}

// LoopLines(0, 0) only clears, because the condition first > 0 stops the loop at once.
void LessonModel::LoopLines(int first, int last)
{
    look_.lineFont.fill(black);
    for (int line = first; line <= last && first > 0; ++line)
        look_.lineFont[std::size_t(line - 1)] = blue;
}

// An index of 0 clears every cell highlight.
void LessonModel::Cells(int index, bool writing)
{
    look_.cellBack.fill(Rest());
    if (index > 0)
        look_.cellBack[std::size_t(index - 1)] = writing ? yellow : lightOrange;
}

void LessonModel::ShowX(int value)
{
    look_.xText = QString::number(value);
    look_.xBack = yellow;
}

// Draw ignores the index and cycles through the values: with 3, 5, 2, 4, 5 the sixth draw returns
// 3 again.
int LessonModel::Draw(int)
{
    return values_.at(nextValue_++ % values_.size());
}

// Step runs one step of the script keyed by nextStep. Steps 1 to 3 fill m[1..5], with 3 returning
// to 2 while x ≤ 5. Steps 4 to 6 print the values the same way. Step 8 sets imax to 1, and steps 9
// to 12 compare m[x] with m[imax]. Steps 13 and 14 print the maximum and its index, and step 15
// stops the run.
void LessonModel::Step()
{
    // An unknown step undoes the count and returns, leaving nextStep unchanged.
    const int step = look_.nextStep;
    ++stepsInRun_;
    lastPrinted_.clear();
    int next = step + 1;
    switch (step) {
    case 0:
        look_.screen.clear();
        m_.fill(0);
        Cells(0, true);
        Highlight(6);
        break;
    case 1:
    case 4:
        Highlight(step == 1 ? 7 : 9);
        LoopLines(step == 1 ? 7 : 9, step == 1 ? 8 : 10);
        x_ = 1;
        ShowX(1);
        break;
    case 2:
        Highlight(8);
        m_[std::size_t(x_)] = Draw(x_);
        look_.cellText[std::size_t(x_ - 1)] = QString::number(m_[std::size_t(x_)]);
        look_.xBack = Rest();
        Cells(x_, true);
        break;
    case 3:
    case 6:
        Highlight(step == 3 ? 7 : 9);
        ++x_;
        Cells(0, true);
        ShowX(x_);
        // When x reaches 6, case 3 goes on to 4 and case 6 to 7. Otherwise the script loops back
        // one step.
        next = x_ > 5 ? step + 1 : step - 1;
        break;
    case 5: {
        // Each value is right-justified to width 5 and appended to the last line, so all five
        // values share one screen line; for example, 3 becomes "    3".
        const QString value = QString::number(m_[std::size_t(x_)]).rightJustified(5, u' ');
        lastPrinted_ = value;
        if (look_.screen.isEmpty())
            look_.screen << value;
        else
            look_.screen.back() += value;
        look_.xBack = Rest();
        Cells(x_, false);
        Highlight(10);
        break;
    }
    case 7:
        Highlight(11);
        LoopLines(0, 0);
        look_.xBack = Rest();
        break;
    case 8:
        Highlight(12);
        imax_ = 1;
        look_.imaxText = QStringLiteral("1");
        look_.imaxBack = yellow;
        Cells(0, true);
        break;
    case 9:
    case 12:
        Highlight(13);
        LoopLines(13, 15);
        Cells(0, true);
        look_.imaxBack = Rest();
        x_ = step == 9 ? 2 : x_ + 1;
        ShowX(x_);
        // With values 3, 5, 2, 4, 5, step 9 sets x to 2 and goes to 10, where 5 > 3 leads to 11.
        next = x_ > 5 ? 13 : 10;
        break;
    case 10: {
        Highlight(14);
        Cells(x_, false);
        // The cell at imax is marked as read alongside the cell at x.
        look_.cellBack[std::size_t(imax_ - 1)] = lightOrange;
        look_.xBack = Rest();
        const bool larger = m_[std::size_t(x_)] > m_[std::size_t(imax_)];
        look_.lineFont[14] = green;
        look_.lineFont[13] = larger ? green : maroon;
        next = larger ? 11 : 12;
        break;
    }
    case 11:
        Highlight(15);
        imax_ = x_;
        look_.imaxText = QString::number(x_);
        look_.imaxBack = yellow;
        look_.xBack = lightOrange;
        Cells(0, true);
        break;
    case 13:
    case 14:
        Highlight(step == 13 ? 16 : 17);
        if (step == 13)
            LoopLines(0, 0);
        look_.xBack = Rest();
        // The comparison uses strict >, so with 3, 5, 2, 4, 5 the later 5 does not replace imax:
        // the output is a maximum of 5 at index 2.
        lastPrinted_ = step == 13 ? QStringLiteral("Максимум = %1").arg(m_[std::size_t(imax_)])
                                  : QStringLiteral("Его индекс = %1").arg(imax_);
        look_.screen << lastPrinted_;
        break;
    case 15:
        // Step 15 returns before nextStep and Stepped, because Stop has already reset everything
        // and called Stopped.
        Stop();
        return;
    default:
        --stepsInRun_;
        return;
    }
    look_.nextStep = next;
    // While the auto run is on, the timer is armed again so the next Tick performs the following
    // step.
    if (look_.autoRun)
        look_.timer = true;
    Stepped();
}
