#include "additions/ValuesDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

ValuesDialog::ValuesDialog(QWidget& parent, const QFont& font,
                           const std::optional<FiveValues>& current)
    : QDialog(&parent)
{
    setWindowTitle(QStringLiteral("Данные"));
    // Of fixed size, like the window: a title and a close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(font);
    auto* rows = new QVBoxLayout(this);
    auto* choiceRow = new QHBoxLayout;
    auto* fieldRow = new QHBoxLayout;
    rows->addLayout(choiceRow);
    rows->addLayout(fieldRow);

    choice = new QComboBox(this);
    choice->addItem(QStringLiteral("Случайные: random(4)+2"));
    choice->addItem(QStringLiteral("Свои значения"));
    for (const ReadyCase& ready : ReadyCases())
        choice->addItem(QStringLiteral("%1: %2").arg(ready.name, ValuesText(ready.values)));
    choice->setAccessibleName(QStringLiteral("Значения массива"));
    auto* choiceLabel = new QLabel(QStringLiteral("&Значения:"), this);
    choiceLabel->setBuddy(choice);
    choiceRow->addWidget(choiceLabel);
    choiceRow->addWidget(choice, 1);

    const FiveValues shown = current.value_or(FiveValues{2, 3, 4, 5, 5});
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const QString name = QStringLiteral("m[%1]").arg(k + 1);
        auto* field = new QSpinBox(this);
        // Only what random(4)+2 can give, so the listing stays true.
        field->setRange(2, 5);
        field->setValue(shown[k]);
        field->setAccessibleName(name);
        auto* label = new QLabel(name, this);
        label->setBuddy(field);
        fieldRow->addWidget(label);
        fieldRow->addWidget(field, 1);
        connect(field, &QSpinBox::valueChanged, this, &ValuesDialog::FieldChanged);
        fields[k] = field;
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    rows->addWidget(buttons);

    connect(choice, &QComboBox::currentIndexChanged, this, &ValuesDialog::ChoiceChanged);
    if (current)
        FieldChanged();
    else
        ChoiceChanged(RandomItem);
    setFixedSize(sizeHint());
}

std::optional<FiveValues> ValuesDialog::Values() const
{
    if (choice->currentIndex() == RandomItem)
        return std::nullopt;
    return FieldValues();
}

FiveValues ValuesDialog::FieldValues() const
{
    FiveValues values{};
    for (std::size_t k = 0; k < fields.size(); ++k)
        values[k] = fields[k]->value();
    return values;
}

// A ready case fills the fields; random values leave them out of use.
void ValuesDialog::ChoiceChanged(int item)
{
    if (item >= FirstCaseItem) {
        const FiveValues& values = ReadyCases()[std::size_t(item - FirstCaseItem)].values;
        for (std::size_t k = 0; k < fields.size(); ++k) {
            const QSignalBlocker quiet(fields[k]);
            fields[k]->setValue(values[k]);
        }
    }
    for (QSpinBox* field : fields)
        field->setEnabled(item != RandomItem);
}

// Values typed in are the teacher's own, or a ready case where they match one.
void ValuesDialog::FieldChanged()
{
    const FiveValues values = FieldValues();
    int item = OwnItem;
    for (std::size_t k = 0; k < ReadyCases().size(); ++k)
        if (ReadyCases()[k].values == values)
            item = FirstCaseItem + int(k);
    const QSignalBlocker quiet(choice);
    choice->setCurrentIndex(item);
}
