#include "additions/BarCorner.h"
#include "additions/Front.h"
#include "additions/RunWindow.h"
#include "platform/Application.h"

#include <QLabel>

BarCorner::BarCorner(Front& front) : front_(front), credit_(&front.Window().Credit())
{
    Bind(&front, &Front::Changed, &front, [this] { MoveToFront(); });
    Bind(&front, &Front::RunBegun, &front, [this] { Remove(Place::Message); });
}

void BarCorner::Show(Place place, const QFont& font, const QString& text)
{
    QPointer<QLabel>& note = notes_[place];
    if (!note) {
        note = new QLabel(&front_.Window().Bar());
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

// The window left behind gets its credit back.
void BarCorner::MoveToFront()
{
    Remove(Place::Message);
    if (credit_)
        credit_->show();
    credit_ = &front_.Window().Credit();
    for (const auto& [place, note] : notes_) {
        note->setParent(&front_.Window().Bar());
        note->show();
    }
    Arrange();
}

void BarCorner::Arrange()
{
    credit_->setVisible(notes_.empty());
    // Between two notes, the gap of one line of the bar's own text.
    const QPoint corner = credit_->geometry().bottomRight();
    int right = corner.x();
    for (const auto& [place, note] : notes_) {
        note->adjustSize();
        note->move(right - note->width() + 1, corner.y() - note->height() + 1);
        right -= note->width() + credit_->height();
    }
}
