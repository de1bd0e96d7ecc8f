#include "teaching/Exercise.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/ControlColor.h"
#include "platform/input/KeyPreview.h"
#include "platform/input/PressWatcher.h"
#include "platform/input/WindowShortcut.h"
#include "teaching/BarCorner.h"
#include "teaching/RunHistory.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <set>

namespace
{

// A guess that missed: black text on it keeps a contrast of 12:1.
constexpr TColor clLightRed = 0x00B0B0FF;

// The run's last step highlights no line: it is the program's "end.".
constexpr int endLine = 18;

} // namespace

class Exercise::Round : public QObject
{
public:
    Round(TForm1& form, BarCorner& bar, const RunHistory& history);
    ~Round() override;

    bool Flashing() const { return wrongFlash_.isActive(); }
    void EndWrongFlash();

private:
    void PredictLine(int LineNo);
    bool TakeKey(const QKeyEvent& key);
    void ShowScore();
    // Every repaint of the listing covers the marks of the last guess.
    void ListingRepainted(int LineNo);

    TForm1& form_;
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

Exercise::Round::Round(TForm1& form, BarCorner& bar, const RunHistory& history)
    : form_(form), bar_(bar), history_(history), presses_(*this,
                                                          [this](QWidget& line) {
                                                              for (int k = 1; k <= 18; ++k)
                                                                  if (form_.codem[k] == &line)
                                                                      PredictLine(k);
                                                          }),
      keys_(form, [this](const QKeyEvent& key) { return TakeKey(key); })
{
    for (int k = 1; k <= 18; ++k)
        presses_.Watch(*form.codem[k]);
    wrongFlash_.setSingleShot(true);
    wrongFlash_.setInterval(600);
    Bind(&wrongFlash_, &QTimer::timeout, this, [this] { EndWrongFlash(); });
    // A new run starts a new score.
    Bind(&form, &TForm1::RunBegun, this, [this] {
        right_ = predictions_ = 0;
        answered_.clear();
        ShowScore();
    });
    connect(&form, &TForm1::LineHighlighted, this, &Round::ListingRepainted);
    ShowScore();
}

// Leaves the window as the mode found it.
Exercise::Round::~Round()
{
    EndWrongFlash();
    if (verdictLine_ != 0)
        form_.codem[verdictLine_]->setAccessibleDescription(descriptionBeforeVerdict_);
    bar_.Remove(BarCorner::Place::Score);
}

// Only while a run waits for Next: the prediction is that Next, and the line the step
// highlights is the answer. Every guess gets its verdict; only a step's first one counts.
void Exercise::Round::PredictLine(int LineNo)
{
    if (!form_.bbNext->isEnabled())
        return;
    const int step = history_.Steps() + 1;
    form_.bbNextClick(nullptr);
    const bool right = LineNo == (highlighted_ != 0 ? highlighted_ : endLine);
    if (answered_.insert(step).second) {
        ++predictions_;
        if (right)
            ++right_;
    }
    if (!right) {
        SetColor(*form_.codem[LineNo], clLightRed);
        wrongLine_ = LineNo;
        wrongFlash_.start();
    }
    verdictLine_ = LineNo;
    descriptionBeforeVerdict_ = form_.codem[LineNo]->accessibleDescription();
    form_.codem[LineNo]->setAccessibleDescription(right ? QStringLiteral("верно")
                                                        : QStringLiteral("неверно"));
    ShowScore();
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
        SetColor(*form_.codem[wrongLine_], clWhite);
    wrongLine_ = 0;
}

// The keyboard's way to predict: the digits of a line number, then Enter; Escape drops
// them, Backspace takes the last one back.
bool Exercise::Round::TakeKey(const QKeyEvent& key)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int pressed = key.key();
    if (pressed >= Qt::Key_0 && pressed <= Qt::Key_9) {
        const QString digit = QString::number(pressed - Qt::Key_0);
        const QString longer = typed_ + digit;
        typed_ = longer.toInt() <= 18 ? longer : digit;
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
    QFont font = form_.Label6->font();
    font.setBold(true);
    QString text = QStringLiteral("Прогноз: %1 из %2").arg(right_).arg(predictions_);
    if (!typed_.isEmpty())
        text = QStringLiteral("Строка %1?   %2").arg(typed_, text);
    bar_.Show(BarCorner::Place::Score, font, text);
}

Exercise::Exercise(TForm1& form, BarCorner& bar, const RunHistory& history)
    : form_(form), bar_(bar), history_(history)
{
    AddWindowShortcut(form, aPredict, QStringLiteral("aPredict"), Qt::Key_F9);
    // One switch per press, however long the key is held.
    aPredict.setAutoRepeat(false);
    Bind(&aPredict, &QAction::triggered, this, [this] { aPredictExecute(&aPredict); });
}

Exercise::~Exercise() = default;

void Exercise::aPredictExecute(QObject*)
{
    if (round_)
        round_.reset();
    else
        round_ = std::make_unique<Round>(form_, bar_, history_);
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
