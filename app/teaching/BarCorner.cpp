#include "teaching/BarCorner.h"
#include "Unit1.h"

#include <QLabel>

BarCorner::BarCorner(TForm1& form) : form_(form), corner_(form.Label9->geometry().bottomRight()) {}

void BarCorner::Show(Place place, const QFont& font, const QString& text)
{
    QPointer<QLabel>& note = notes_[place];
    if (!note) {
        note = new QLabel(form_.Panel6);
        note->setTextFormat(Qt::PlainText);
        note->setFont(font);
        note->show();
    }
    note->setText(text);
    Arrange();
}

void BarCorner::Remove(Place place)
{
    const auto found = notes_.find(place);
    if (found == notes_.end())
        return;
    delete found->second;
    notes_.erase(found);
    Arrange();
}

void BarCorner::Arrange()
{
    form_.Label9->setVisible(notes_.empty());
    // Between two notes, the gap of one line of the bar's own text.
    const int gap = form_.Label9->height();
    int right = corner_.x();
    for (const auto& [place, note] : notes_) {
        note->adjustSize();
        note->move(right - note->width() + 1, corner_.y() - note->height() + 1);
        right -= note->width() + gap;
    }
}
