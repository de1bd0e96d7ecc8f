#include "Unit1.h"
#include "platform/Application.h"
#include "platform/ControlColor.h"
#include "platform/PressWatcher.h"

#include <QLabel>

// The exercise mode: a pupil clicks the listing line that the next step will execute,
// the step follows at once, and the bottom bar keeps the score of the run.

namespace
{

// A guess that missed: black text on it keeps a contrast of 12:1.
constexpr TColor clLightRed = 0x00B0B0FF;

// The run's last step highlights no line: it is the program's "end.".
constexpr int endLine = 18;

} // namespace

void TForm1::SetUpExercise()
{
    aPredict.setShortcut(QKeySequence(Qt::Key_F9));
    aPredict.setShortcutContext(Qt::WindowShortcut);
    // One toggle per press, however long the key is held.
    aPredict.setAutoRepeat(false);
    addAction(&aPredict);
    Bind(&aPredict, &QAction::triggered, this, [this] { aPredictExecute(&aPredict); });

    WrongFlash.setSingleShot(true);
    WrongFlash.setInterval(600);
    Bind(&WrongFlash, &QTimer::timeout, this, [this] { EndWrongFlash(); });

    auto* presses = new PressWatcher(*this, [this](QWidget& line) {
        for (int k = 1; k <= 18; ++k)
            if (codem[k] == &line)
                PredictLine(k);
    });
    for (int k = 1; k <= 18; ++k)
        presses->Watch(*codem[k]);
}

void TForm1::aPredictExecute(QObject*)
{
    EndWrongFlash();
    Predicting = !Predicting;
    predictionsRight_ = predictions_ = 0;
    ShowScore();
}

// A new run starts a new score; with the mode off there is none to show.
void TForm1::ResetScore()
{
    if (!Predicting)
        return;
    predictionsRight_ = predictions_ = 0;
    ShowScore();
}

void TForm1::ShowScore()
{
    if (!Predicting) {
        PlaceCredit(credit_);
        Label9->setAccessibleName(QString());
        return;
    }
    const QString score =
        QStringLiteral("Прогноз: %1 из %2").arg(predictionsRight_).arg(predictions_);
    PlaceCredit(score);
    Label9->setAccessibleName(score);
}

// Only while a run waits for Next: the click is that Next, and the step's highlighted
// line, read off the listing afterwards, is the answer.
void TForm1::PredictLine(int LineNo)
{
    if (!Predicting || !bbNext->isEnabled())
        return;
    EndWrongFlash();
    bbNextClick(nullptr);
    const int executed = HighlightedLine();
    const bool right = LineNo == (executed != 0 ? executed : endLine);
    ++predictions_;
    if (right) {
        ++predictionsRight_;
    } else {
        SetColor(*codem[LineNo], clLightRed);
        wrongLine_ = LineNo;
        WrongFlash.start();
    }
    codem[LineNo]->setAccessibleDescription(right ? QStringLiteral("верно")
                                                  : QStringLiteral("неверно"));
    ShowScore();
}

// A step since the guess has repainted the listing already; otherwise the line turns
// white again.
void TForm1::EndWrongFlash()
{
    WrongFlash.stop();
    if (wrongLine_ != 0 && Color(*codem[wrongLine_]) == ToQColor(clLightRed))
        SetColor(*codem[wrongLine_], clWhite);
    wrongLine_ = 0;
}
