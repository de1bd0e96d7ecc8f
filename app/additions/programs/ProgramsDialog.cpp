#include "additions/programs/ProgramsDialog.h"
#include "additions/programs/Course.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>

namespace
{

// `text` broken into lines no wider than `width` in `font`.
QString Wrapped(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(u'\n');
}

} // namespace

ProgramsDialog::ProgramsDialog(QWidget& parent, const QFont& font, int current) : QDialog(&parent)
{
    setWindowTitle(QStringLiteral("Программы"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(font);
    auto* rows = new QVBoxLayout(this);

    file = new QPushButton(QStringLiteral("&Файл…"), this);
    file->setAccessibleDescription(QStringLiteral("Открыть программу из файла .pas"));
    rows->addWidget(file, 0, Qt::AlignLeft);

    course = new QListWidget(this);
    course->setAccessibleName(QStringLiteral("Готовые уроки"));
    course->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    course->setSpacing(3);
    // As wide as most of the window, the sentences broken to fit.
    const int width = parent.width() * 4 / 5;
    for (std::size_t entry = 0; entry < Course().size(); ++entry) {
        const CourseLesson& lesson = Course()[entry];
        auto* item =
            new QListWidgetItem(QStringLiteral("%1. %2\n%3")
                                    .arg(entry + 1)
                                    .arg(lesson.title, Wrapped(lesson.summary, font, width)),
                                course);
        item->setData(Qt::AccessibleTextRole,
                      QStringLiteral("%1. %2").arg(lesson.title, lesson.summary));
    }
    course->setCurrentRow(current);
    int height = 2 * course->frameWidth();
    for (int row = 0; row < course->count(); ++row)
        height += course->sizeHintForRow(row) + 2 * course->spacing();
    // The whole course where the screen has room for it; else the list scrolls.
    const int room = parent.screen()->availableGeometry().height() * 3 / 4;
    course->setMinimumSize(width + 2 * course->frameWidth() + 4 * course->spacing(),
                           std::min(height, room));
    rows->addWidget(course, 1);

    connect(file, &QPushButton::clicked, this, [this] {
        accept();
        emit FileWanted();
    });
    connect(course, &QListWidget::activated, this, [this](const QModelIndex& chosen) {
        accept();
        emit LessonChosen(chosen.row());
    });
}
