#include "additions/Exercise.h"
#include "additions/BarCorner.h"
#include "additions/Front.h"
#include "additions/RunHistory.h"
#include "additions/RunWindow.h"
#include "platform/Application.h"
#include "platform/ControlColor.h"
#include "platform/input/KeyPreview.h"
#include "platform/input/PressWatcher.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <set>

namespace
{

// A guess that missed: black text on it keeps a contrast of 12:1.
constexpr TColor clLightRed = 0x00B0B0FF;

} // namespace

class Exercise::Round : public QObject
{
public:
    Round(Exercise& exercise, RunWindow& window, Front& front, BarCorner& bar,
          const RunHistory& history);
    ~Round() override;

    bool Flashing() const { return wrongFlash_.isActive(); }
    void EndWrongFlash();

private:
    void PredictLine(int LineNo);
    bool TakeKey(const QKeyEvent& key);
    void ShowScore();
    // Every repaint of the listing covers the marks of the last guess.
    void ListingRepainted(int LineNo);

    Exercise& exercise_;
    RunWindow& window_;
    BarCorner& bar_;
    const RunHistory& history_;
    PressWatcher presses_;
    KeyPreview keys_;
    QTimer wrongFlash_;
    int right_ = 0;
    int predictions_ = 0;
    // The numbers of the run's steps answered so far.
    std::set<int> answered_;
    int highlighted_ = 0;
    // A line number being typed, until Enter predicts it or Escape drops it.
    QString typed_;
    // The last guess's marks until the listing is repainted: the light red of a wrong
    // one, and the verdict that a screen reader hears on the guessed line.
    int wrongLine_ = 0;
    int verdictLine_ = 0;
    QString descriptionBeforeVerdict_;
};

Exercise::Round::Round(Exercise& exercise, RunWindow& window, Front& front, BarCorner& bar,
                       const RunHistory& history)
    : exercise_(exercise), window_(window), bar_(bar), history_(history),
      presses_(*this,
               [this](QWidget& line) {
                   for (int k = 1; k <= window_.LineCount(); ++k)
                       if (&window_.Line(k) == &line)
                           PredictLine(k);
               }),
      keys_(window.Window(), [this](const QKeyEvent& key) { return TakeKey(key); })
{
    for (int k = 1; k <= window.LineCount(); ++k)
        presses_.Watch(window.Line(k));
    wrongFlash_.setSingleShot(true);
    wrongFlash_.setInterval(600);
    Bind(&wrongFlash_, &QTimer::timeout, this, [this] { EndWrongFlash(); });
    // A new run starts a new score.
    Bind(&front, &Front::RunBegun, this, [this] {
        right_ = predictions_ = 0;
        answered_.clear();
        ShowScore();
    });
    connect(&front, &Front::LineHighlighted, this, &Round::ListingRepainted);
    ShowScore();
}

// Leaves the window as the mode found it.
Exercise::Round::~Round()
{
    EndWrongFlash();
    if (verdictLine_ != 0)
        window_.Line(verdictLine_).setAccessibleDescription(descriptionBeforeVerdict_);
    bar_.Remove(BarCorner::Place::Score);
}

// Only while a run waits for Next: the prediction is that Next, and the line the step
// highlights is the answer. Every guess gets its verdict; only a step's first one counts.
void Exercise::Round::PredictLine(int LineNo)
{
    if (!window_.Stepping())
        return;
    const int step = history_.Steps() + 1;
    window_.Next();
    const bool right = LineNo == (highlighted_ != 0 ? highlighted_ : window_.EndLine());
    if (answered_.insert(step).second) {
        ++predictions_;
        if (right)
            ++right_;
    }
    if (!right) {
        SetColor(window_.Line(LineNo), clLightRed);
        wrongLine_ = LineNo;
        wrongFlash_.start();
    }
    verdictLine_ = LineNo;
    QLabel& line = window_.Line(LineNo);
    descriptionBeforeVerdict_ = line.accessibleDescription();
    line.setAccessibleDescription(right ? QStringLiteral("верно") : QStringLiteral("неверно"));
    ShowScore();
    emit exercise_.Predicted(right);
}

void Exercise::Round::ListingRepainted(int LineNo)
{
    highlighted_ = LineNo;
    wrongFlash_.stop();
    wrongLine_ = verdictLine_ = 0;
}

void Exercise::Round::EndWrongFlash()
{
    wrongFlash_.stop();
    if (wrongLine_ != 0)
        SetColor(window_.Line(wrongLine_), clWhite);
    wrongLine_ = 0;
}

// The keyboard's way to predict: the digits of a line number, then Enter; Escape drops
// them, Backspace takes the last one back.
bool Exercise::Round::TakeKey(const QKeyEvent& key)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || window_.WaitsForInput())
        return false;
    const int pressed = key.key();
    if (pressed >= Qt::Key_0 && pressed <= Qt::Key_9) {
        const QString digit = QString::number(pressed - Qt::Key_0);
        const QString longer = typed_ + digit;
        typed_ = longer.toInt() <= window_.LineCount() ? longer : digit;
        if (typed_ == u"0")
            typed_.clear();
        ShowScore();
        return true;
    }
    if (typed_.isEmpty())
        return false;
    switch (pressed) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const int line = typed_.toInt();
        typed_.clear();
        ShowScore();
        PredictLine(line);
        return true;
    }
    case Qt::Key_Escape:
        typed_.clear();
        break;
    case Qt::Key_Backspace:
        typed_.chop(1);
        break;
    default:
        return false;
    }
    ShowScore();
    return true;
}

// Large enough to be read across a classroom: the captions' size, in bold.
void Exercise::Round::ShowScore()
{
    QFont font = window_.CaptionFont();
    font.setBold(true);
    QString text = QStringLiteral("Прогноз: %1 из %2").arg(right_).arg(predictions_);
    if (!typed_.isEmpty())
        text = QStringLiteral("Строка %1?   %2").arg(typed_, text);
    bar_.Show(BarCorner::Place::Score, font, text);
}

Exercise::Exercise(Front& front, BarCorner& bar, const RunHistory& history)
    : front_(front), bar_(bar), history_(history)
{
    front.AddShortcut(aPredict, QStringLiteral("aPredict"), Qt::Key_F9);
    // One switch per press, however long the key is held.
    aPredict.setAutoRepeat(false);
    Bind(&aPredict, &QAction::triggered, this, [this] { aPredictExecute(&aPredict); });
    // The mode stays on for the program in front, with a score of its own.
    Bind(&front, &Front::Changed, this, [this] {
        if (round_) {
            round_.reset();
            StartRound();
        }
    });
}

Exercise::~Exercise() = default;

void Exercise::aPredictExecute(QObject*)
{
    if (round_)
        round_.reset();
    else
        StartRound();
}

void Exercise::StartRound()
{
    round_ = std::make_unique<Round>(*this, front_.Window(), front_, bar_, history_);
}

bool Exercise::Flashing() const
{
    return round_ && round_->Flashing();
}

void Exercise::WrongFlashTimer()
{
    if (round_)
        round_->EndWrongFlash();
}
