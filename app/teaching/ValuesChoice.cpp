#include "teaching/ValuesChoice.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/input/WindowShortcut.h"
#include "teaching/BarCorner.h"
#include "teaching/ValuesDialog.h"

#include <QLabel>

class ValuesChoice::Fixed : public QObject
{
public:
    Fixed(TForm1& form, BarCorner& bar, ChosenValues& values, const FiveValues& chosen)
        : bar_(bar), values_(values)
    {
        values.Choose(chosen);
        // Every run writes them from m[1] on, also after one stopped half-way.
        Bind(&form, &TForm1::RunBegun, this, [&values] { values.BeginRun(); });
        bar.Show(BarCorner::Place::Values, form.Label9->font(),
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

ValuesChoice::ValuesChoice(TForm1& form, BarCorner& bar, ChosenValues& values)
    : form_(form), bar_(bar), values_(values)
{
    AddWindowShortcut(form, aValues, QStringLiteral("aValues"), Qt::Key_F2);
    Bind(&aValues, &QAction::triggered, this, [this] { aValuesExecute(&aValues); });
}

ValuesChoice::~ValuesChoice()
{
    delete dialog_;
}

// Only at rest: a run keeps the values it began with.
void ValuesChoice::aValuesExecute(QObject*)
{
    if (!form_.bbStart->isEnabled() || (dialog_ && dialog_->isVisible()))
        return;
    // The captions' size, legible on a projector.
    dialog_ = new ValuesDialog(form_, form_.Label6->font(), values_.Chosen());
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
        fixed_ = std::make_unique<Fixed>(form_, bar_, values_, *values);
}
