#pragma once

#include <QPoint>
#include <QPointer>
#include <map>

class QFont;
class QLabel;
class QString;
class TForm1;

// The right end of the bottom bar, where the credit stands. An addition that is on shows
// its notes there: the credit gives way while any note shows and comes back unchanged
// when the last one goes. The notes stand right to left in the order of their places,
// their bottoms at the credit's bottom, whatever the window's scale.
class BarCorner
{
public:
    enum class Place { Score, Values };

    // Reads the credit's corner: call it once the window is built and scaled.
    explicit BarCorner(TForm1& form);

    // Shows `text` in the note at `place`, made in `font` when it is new.
    void Show(Place place, const QFont& font, const QString& text);
    void Remove(Place place);

private:
    void Arrange();

    TForm1& form_;
    const QPoint corner_;
    std::map<Place, QPointer<QLabel>> notes_;
};
