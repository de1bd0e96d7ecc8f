#include "additions/KeyHelp.h"
#include "additions/Front.h"
#include "additions/RunWindow.h"
#include "platform/Application.h"

#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <initializer_list>

QList<KeyLine> KeyLines()
{
    QFile file(QStringLiteral(":/help/keys.txt"));
    QList<KeyLine> lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    QString group;
    const QString separator = QStringLiteral(" — ");
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'[') && line.endsWith(u']'))
            group = line.mid(1, line.size() - 2);
        else if (const qsizetype at = line.indexOf(separator); at > 0 && !line.startsWith(u'#'))
            lines.append({group, line.left(at), line.mid(at + separator.size())});
    }
    return lines;
}

KeyHelp::KeyHelp(Front& front) : front_(front)
{
    front.AddShortcut(aHelp, QStringLiteral("aHelp"), Qt::Key_F1);
    Bind(&aHelp, &QAction::triggered, this, [this] { aHelpExecute(&aHelp); });
}

KeyHelp::~KeyHelp()
{
    delete dialog_;
}

void KeyHelp::aHelpExecute(QObject*)
{
    if (dialog_ && dialog_->isVisible())
        dialog_->reject();
    else
        Open();
}

QDialog* KeyHelp::Dialog() const
{
    return dialog_;
}

// The keys in a table of two columns, a group's heading across both, that a screen reader
// walks line by line; it has the keyboard, and F1 in it is the same key as in the lesson.
void KeyHelp::Open()
{
    dialog_ = new QDialog(&front_.Window().Window());
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    dialog_->setWindowTitle(QStringLiteral("Справка"));
    // Of fixed size, like the lesson: a title and a close box only.
    dialog_->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint);
    dialog_->addAction(&aHelp);

    auto* keys = new QTableWidget(0, 2, dialog_);
    keys->setAccessibleName(QStringLiteral("Клавиши"));
    QFont font = front_.Window().Line(1).font();
    font.setBold(false);
    keys->setFont(font);
    QFont headingFont = font;
    headingFont.setBold(true);
    auto addRow = [keys](std::initializer_list<QString> texts) {
        const int row = keys->rowCount();
        keys->insertRow(row);
        int column = 0;
        for (const QString& text : texts) {
            auto* item = new QTableWidgetItem(text);
            item->setFlags(Qt::ItemIsEnabled);
            keys->setItem(row, column++, item);
        }
        return row;
    };
    QString group;
    for (const KeyLine& line : KeyLines()) {
        if (line.group != group) {
            group = line.group;
            const int heading = addRow({group});
            keys->item(heading, 0)->setFont(headingFont);
            keys->setSpan(heading, 0, 1, 2);
        }
        addRow({line.key, line.action});
    }
    keys->horizontalHeader()->hide();
    keys->verticalHeader()->hide();
    keys->setShowGrid(false);
    keys->setSelectionMode(QAbstractItemView::NoSelection);
    keys->setEditTriggers(QAbstractItemView::NoEditTriggers);
    keys->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keys->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keys->resizeColumnsToContents();
    keys->resizeRowsToContents();
    // Half a line's height between a key and what it does.
    keys->setColumnWidth(0, keys->columnWidth(0) + keys->fontMetrics().height() / 2);
    keys->setFixedSize(keys->horizontalHeader()->length() + 2 * keys->frameWidth(),
                       keys->verticalHeader()->length() + 2 * keys->frameWidth());
    keys->setCurrentCell(1, 0);
    keys->setFocus();
    auto* layout = new QVBoxLayout(dialog_);
    layout->addWidget(keys);
    dialog_->setFixedSize(dialog_->sizeHint());
    dialog_->open();
}
