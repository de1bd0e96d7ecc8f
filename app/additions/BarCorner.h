#pragma once

#include <QPointer>
#include <map>

class Front;
class QFont;
class QLabel;
class QString;

// The right end of the bottom bar of the window in front, where the credit stands. An
// addition that is on shows its notes there: the credit gives way while any note shows
// and comes back unchanged when the last one goes. The notes stand right to left in the
// order of their places, their bottoms at the credit's bottom, whatever the window's
// scale; they go along when another window comes to the front. A message is about what was
// just done in the window: it goes when a run begins or another window comes to the front.
class BarCorner
{
public:
    enum class Place { Message, Score, Values };

    // Call it once the window in front is built and scaled.
    explicit BarCorner(Front& front);

    // Shows `text` in the note at `place`, made in `font` when it is new.
    void Show(Place place, const QFont& font, const QString& text);
    void Remove(Place place);

private:
    void MoveToFront();
    void Arrange();

    Front& front_;
    // The credit of the bar where the notes stand.
    QPointer<QLabel> credit_;
    std::map<Place, QPointer<QLabel>> notes_;
};
