#pragma once

#include "additions/ChosenValues.h"

#include <QDialog>
#include <array>
#include <optional>

class QComboBox;
class QSpinBox;

// "Данные": the lesson's values for the runs to come, random ones or five of the teacher's,
// typed in or taken from a ready case.
class ValuesDialog : public QDialog
{
    Q_OBJECT
public:
    // Shows `current` to start with; `font` is the dialog's text.
    ValuesDialog(QWidget& parent, const QFont& font, const std::optional<FiveValues>& current);

    // What the dialog holds now: no values for random ones.
    std::optional<FiveValues> Values() const;

    QComboBox* choice = nullptr;
    std::array<QSpinBox*, 5> fields{};

private:
    // The choice's first two items; the ready cases follow.
    enum Item { RandomItem, OwnItem, FirstCaseItem };

    FiveValues FieldValues() const;
    void ChoiceChanged(int item);
    void FieldChanged();
};
