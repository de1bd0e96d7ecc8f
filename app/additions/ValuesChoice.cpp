#include "additions/ValuesChoice.h"
#include "additions/BarCorner.h"
#include "additions/DrawsDialog.h"
#include "additions/Front.h"
#include "additions/RunWindow.h"
#include "additions/ValuesDialog.h"
#include "platform/Application.h"

#include <QLabel>

namespace
{

// What the calls of random in the window's program give; none where it calls none.
std::optional<RandomForm> FormOf(const RunWindow& window)
{
    const Program* program = window.ProgramShown();
    return program ? FindRandomForm(*program) : lessonRandomForm;
}

} // namespace

class ValuesChoice::Fixed : public QObject
{
public:
    Fixed(Front& front, BarCorner& bar, ChosenValues& values, const ChosenDraws& chosen,
          const QString& note)
        : bar_(bar), values_(values)
    {
        values.Choose(chosen);
        // Every run takes them from the first on, also after one stopped half-way.
        Bind(&front, &Front::RunBegun, this, [&values] { values.BeginRun(); });
        bar.Show(BarCorner::Place::Values, front.Window().Credit().font(), note);
    }
    ~Fixed() override
    {
        bar_.Remove(BarCorner::Place::Values);
        values_.Choose(std::nullopt);
    }

private:
    BarCorner& bar_;
    ChosenValues& values_;
};

ValuesChoice::ValuesChoice(Front& front, BarCorner& bar, ChosenValues& values)
    : front_(front), bar_(bar), values_(values)
{
    front.AddShortcut(aValues, QStringLiteral("aValues"), Qt::Key_F2);
    Bind(&aValues, &QAction::triggered, this, [this] { aValuesExecute(&aValues); });
    // Values chosen for random(4)+2 stay for every program that writes random(4)+2.
    Bind(&front, &Front::Changed, this, [this] {
        if (fixed_ && FormOf(front_.Window()) != values_.Draws()->form)
            fixed_.reset();
    });
}

ValuesChoice::~ValuesChoice()
{
    delete dialog_;
    delete programDialog_;
}

// Only at rest: a run keeps the values it began with.
void ValuesChoice::aValuesExecute(QObject*)
{
    RunWindow& window = front_.Window();
    if (!window.AtRest() || (dialog_ && dialog_->isVisible()) ||
        (programDialog_ && programDialog_->isVisible()))
        return;
    if (!window.ProgramShown()) {
        // The captions' size, legible on a projector.
        dialog_ = new ValuesDialog(window.Window(), window.CaptionFont(), values_.Chosen());
        dialog_->setAttribute(Qt::WA_DeleteOnClose);
        Bind(dialog_.data(), &QDialog::accepted, this, [this] { Choose(dialog_->Values()); });
        dialog_->open();
        return;
    }
    const std::optional<RandomForm> form = FormOf(window);
    if (!form) {
        bar_.Show(BarCorner::Place::Message, window.Credit().font(),
                  QStringLiteral("В этой программе нет random: значения выбирать не для чего"));
        return;
    }
    const std::optional<ChosenDraws>& chosen = values_.Draws();
    programDialog_ = new DrawsDialog(window.Window(), window.CaptionFont(), *form,
                                     chosen ? chosen->values : std::vector<int>());
    programDialog_->setAttribute(Qt::WA_DeleteOnClose);
    Bind(programDialog_.data(), &QDialog::accepted, this,
         [this] { ChooseDraws(programDialog_->Values()); });
    programDialog_->open();
}

ValuesDialog* ValuesChoice::Dialog() const
{
    return dialog_;
}

DrawsDialog* ValuesChoice::ProgramDialog() const
{
    return programDialog_;
}

void ValuesChoice::Choose(const std::optional<FiveValues>& values)
{
    if (!values) {
        Fix(std::nullopt, QString());
        return;
    }
    Fix(ChosenDraws{lessonRandomForm, {values->begin(), values->end()}},
        QStringLiteral("Массив: %1").arg(ValuesText(*values)));
}

void ValuesChoice::ChooseDraws(const std::optional<ChosenDraws>& chosen)
{
    if (!chosen) {
        Fix(std::nullopt, QString());
        return;
    }
    // A long list would reach the buttons: the bar shows how it begins.
    constexpr std::size_t shown = 10;
    const std::vector<int>& values = chosen->values;
    QString note = QStringLiteral("%1: %2").arg(
        chosen->form.Text(),
        ValuesText(std::vector<int>(values.begin(),
                                    values.begin() + qsizetype(std::min(shown, values.size())))));
    if (values.size() > shown)
        note += QStringLiteral(" …");
    Fix(chosen, note);
}

void ValuesChoice::Fix(const std::optional<ChosenDraws>& chosen, const QString& note)
{
    fixed_.reset();
    if (chosen)
        fixed_ = std::make_unique<Fixed>(front_, bar_, values_, *chosen, note);
}
