#include "additions/DrawsDialog.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

DrawsDialog::DrawsDialog(QWidget& parent, const QFont& font, const RandomForm& form,
                         const std::vector<int>& current)
    : QDialog(&parent), form_(form), values_(current)
{
    setWindowTitle(QStringLiteral("Данные"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(font);
    auto* rows = new QVBoxLayout(this);

    field = new QLineEdit(ValuesText(current), this);
    field->setAccessibleName(QStringLiteral("Значения %1").arg(form.Text()));
    // Room for ten values of two digits.
    field->setMinimumWidth(QFontMetrics(font).horizontalAdvance(u'0') * 40);
    auto* label = new QLabel(QStringLiteral("&Значения %1 по порядку:").arg(form.Text()), this);
    label->setBuddy(field);
    const QString range = form.range > 0
                              ? QStringLiteral("каждое от %1 до %2")
                                    .arg(form.offset)
                                    .arg(std::int64_t(form.offset) + form.range - 1)
                              : QStringLiteral("каждое — то, что вернёт random(n), от 0 до n − 1");
    auto* hint =
        new QLabel(QStringLiteral("Через пробел или запятую, %1; после последнего снова первое. "
                                  "Пусто — случайные.")
                       .arg(range),
                   this);
    hint->setWordWrap(true);
    mistake = new QLabel(this);
    mistake->hide();
    rows->addWidget(label);
    rows->addWidget(field);
    rows->addWidget(hint);
    rows->addWidget(mistake);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    rows->addWidget(buttons);
}

std::optional<ChosenDraws> DrawsDialog::Values() const
{
    if (values_.empty())
        return std::nullopt;
    return ChosenDraws{form_, values_};
}

void DrawsDialog::accept()
{
    auto parsed = ParseValues(field->text(), form_);
    if (const QString* wrong = std::get_if<QString>(&parsed)) {
        mistake->setText(wrong->left(1).toUpper() + wrong->mid(1));
        mistake->show();
        field->setAccessibleDescription(mistake->text());
        field->setFocus(Qt::OtherFocusReason);
        return;
    }
    values_ = std::move(std::get<std::vector<int>>(parsed));
    QDialog::accept();
}
