#include "teaching/ValuesChoice.h"
#include "platform/Application.h"
#include "teaching/BarCorner.h"
#include "teaching/Front.h"
#include "teaching/RunWindow.h"
#include "teaching/ValuesDialog.h"

#include <QLabel>

class ValuesChoice::Fixed : public QObject
{
public:
    Fixed(Front& front, BarCorner& bar, ChosenValues& values, const FiveValues& chosen)
        : bar_(bar), values_(values)
    {
        values.Choose(chosen);
        // Every run writes them from m[1] on, also after one stopped half-way.
        Bind(&front, &Front::RunBegun, this, [&values] { values.BeginRun(); });
        bar.Show(BarCorner::Place::Values, front.Window().Credit().font(),
                 QStringLiteral("Массив: %1").arg(ValuesText(chosen)));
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
}

ValuesChoice::~ValuesChoice()
{
    delete dialog_;
}

// Only at rest: a run keeps the values it began with.
void ValuesChoice::aValuesExecute(QObject*)
{
    RunWindow& window = front_.Window();
    if (!window.AtRest() || (dialog_ && dialog_->isVisible()))
        return;
    // The captions' size, legible on a projector.
    dialog_ = new ValuesDialog(window.Window(), window.CaptionFont(), values_.Chosen());
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    Bind(dialog_.data(), &QDialog::accepted, this, [this] { Choose(dialog_->Values()); });
    dialog_->open();
}

ValuesDialog* ValuesChoice::Dialog() const
{
    return dialog_;
}

void ValuesChoice::Choose(const std::optional<FiveValues>& values)
{
    fixed_.reset();
    if (values)
        fixed_ = std::make_unique<Fixed>(front_, bar_, values_, *values);
}
