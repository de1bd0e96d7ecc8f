#include "additions/Speech.h"
#include "additions/Exercise.h"
#include "additions/Front.h"
#include "additions/RunHistory.h"
#include "additions/RunWindow.h"
#include "platform/Announcer.h"
#include "platform/Application.h"

#include <QLabel>
#include <chrono>

namespace
{

using namespace std::chrono_literals;

// How long Orca takes to say a sentence with its default voice (espeak-ng at 170 words a
// minute), measured on these: 1.3 s for the role's name, "notification", then 0.08 to
// 0.13 s a character. A faster voice only leaves a pause.
std::chrono::milliseconds SayingTime(const QString& sentence)
{
    return 1500ms + 120ms * sentence.size();
}

const QString ended = QStringLiteral("Программа закончена");

// The words of a comparison between its values: "5 больше 3".
QString Relation(Operator op)
{
    switch (op) {
    case Operator::Equal:
        return QStringLiteral("равно");
    case Operator::NotEqual:
        return QStringLiteral("не равно");
    case Operator::Less:
        return QStringLiteral("меньше");
    case Operator::Greater:
        return QStringLiteral("больше");
    case Operator::LessEqual:
        return QStringLiteral("меньше или равно");
    case Operator::GreaterEqual:
        return QStringLiteral("больше или равно");
    default:
        break;
    }
    return {};
}

QString YesNo(bool verdict)
{
    return verdict ? QStringLiteral("да") : QStringLiteral("нет");
}

// What went to the screen, without the blanks that align it; a line break alone is said.
QString Printed(const QString& text)
{
    const QString shown = text.trimmed();
    if (!shown.isEmpty())
        return QStringLiteral("На экран: %1").arg(shown);
    return text.contains(u'\n') ? QStringLiteral("На экран: новая строка")
                                : QStringLiteral("На экран: пробел");
}

// The line as a screen reader names it, "Строка 8: m[x] := random(4)+2", without the
// statement's semicolon.
QString LineSaid(RunWindow& window, int line)
{
    QString name = window.Line(line).accessibleName();
    if (name.endsWith(u';'))
        name.chop(1);
    return name;
}

// The sentence's parts in the order the marks show them: the line, the cells written, the
// test, the screen.
QStringList StepSaid(RunWindow& window)
{
    const RunWindow::Account step = window.LastStep();
    QStringList said{LineSaid(window, step.line)};
    QStringList written;
    for (const RunWindow::Account::Written& cell : step.written)
        written << QStringLiteral("%1 = %2").arg(cell.cell, cell.value);
    if (!written.isEmpty())
        said << written.join(QStringLiteral(", "));
    if (step.comparison)
        said << QStringLiteral("%1 %2 %3: %4")
                    .arg(step.comparison->left, Relation(step.comparison->op),
                         step.comparison->right, YesNo(step.verdict.value_or(false)));
    else if (step.verdict)
        said << QStringLiteral("Условие: %1").arg(YesNo(*step.verdict));
    if (step.loopRuns && !*step.loopRuns)
        said << QStringLiteral("Цикл закончен");
    if (!step.printed.isEmpty())
        said << Printed(step.printed);
    if (!step.error.isEmpty())
        said << QStringLiteral("Ошибка: %1").arg(step.error);
    return said;
}

// Each part a sentence of its own.
QString Sentence(const QStringList& parts)
{
    QStringList said;
    for (const QString& part : parts)
        said << (part.endsWith(u'.') ? part : part + u'.');
    return said.join(u' ');
}

} // namespace

Speech::Speech(Front& front, const RunHistory& history, const Exercise& exercise)
    : front_(front), history_(history), announcer_(new Announcer(front.Window().Window()))
{
    settle_.setSingleShot(true);
    settle_.setInterval(250);
    saying_.setSingleShot(true);
    Bind(&settle_, &QTimer::timeout, this, [this] { SettleTimer(); });
    Bind(&saying_, &QTimer::timeout, this, [this] { SayingTimer(); });
    Bind(&front, &Front::StepDone, this, [this] { Wait(StepSaid(front_.Window())); });
    // By its last step, by Stop, or by a run-time error, which the step shown tells.
    Bind(&front, &Front::RunEnded, this, [this] {
        RunWindow& window = front_.Window();
        Wait(window.LastStep().error.isEmpty() ? QStringList{ended} : StepSaid(window));
    });
    Bind(&history, &RunHistory::StepTakenBack, this, [this] {
        Wait(QStringList{QStringLiteral("Назад к шагу %1").arg(history_.Steps())} +
             StepSaid(front_.Window()));
    });
    // The verdict, then the step that answers the prediction: the last one is the
    // program's "end.".
    connect(&exercise, &Exercise::Predicted, this, [this](bool right) {
        RunWindow& window = front_.Window();
        const QStringList step = window.AtRest()
                                     ? QStringList{LineSaid(window, window.EndLine()), ended}
                                     : StepSaid(window);
        Wait(QStringList{right ? QStringLiteral("Верно") : QStringLiteral("Неверно")} + step);
    });
    Bind(&front, &Front::Changed, this, [this] {
        if (announcer_)
            announcer_->setParent(&front_.Window().Window());
    });
}

// Leaves the window as it found it.
Speech::~Speech()
{
    delete announcer_;
}

void Speech::Wait(const QStringList& sentence)
{
    waiting_ = sentence;
    settle_.start();
}

void Speech::SettleTimer()
{
    settle_.stop();
    if (!saying_.isActive())
        Say();
}

void Speech::SayingTimer()
{
    saying_.stop();
    if (!settle_.isActive())
        Say();
}

void Speech::Say()
{
    if (!announcer_ || waiting_.isEmpty())
        return;
    const QString sentence = Sentence(waiting_);
    waiting_.clear();
    announcer_->Announce(sentence);
    saying_.start(SayingTime(sentence));
}
