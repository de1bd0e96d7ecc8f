#pragma once

#include "additions/ChosenValues.h"

#include <QDialog>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

// "Данные" for a program other than the lesson: what its calls of random give in the runs to
// come, typed in order, or random values where nothing is typed.
class DrawsDialog : public QDialog
{
    Q_OBJECT
public:
    // Shows `current` to start with; `font` is the dialog's text.
    DrawsDialog(QWidget& parent, const QFont& font, const RandomForm& form,
                const std::vector<int>& current);

    // What the dialog was accepted with: none for random values.
    std::optional<ChosenDraws> Values() const;

    // Only values that the calls can give: a mistake is said in the dialog, which stays.
    void accept() override;

    QLineEdit* field = nullptr;
    QLabel* mistake = nullptr;

private:
    RandomForm form_;
    std::vector<int> values_;
};
