#include "programwindow/ProgramLayout.h"

#include <algorithm>
#include <cmath>

namespace
{

// The lesson window's own measures, which every program's layout grows from.
constexpr int barHeight = 53;
constexpr int listingWidth = 433, lineLeft = 4, lineRightMargin = 9;
constexpr int lessonPitch = 30, smallestPitch = 20, lessonType = 24, smallestType = 16;
constexpr int lineOverlap = 3, captionType = 19;
constexpr int rightWidth = 452, rightLeft = 6, rightRightMargin = 7;
constexpr int panelTop = 11, panelGap = 3;
constexpr int arrayHeight = 143, cellTop = 30, cellSize = 81, indexTop = 117;
constexpr int indexWidth = 25, captionHeight = 23;
constexpr double cellPitch = 86.5;
constexpr int scalarWidth = 89, scalarHeight = 117, scalarGap = 2, scalarCellTop = 31;
constexpr int captionLeft = 4, captionTop = 2;
constexpr int screenHeight = 228, screenGap = 37;
// Where the cells leave too little room, the screen shows four lines at least.
constexpr int smallestScreen = 140, smallestGap = panelTop;

int CellLeft(int element)
{
    return rightLeft + int(std::floor(cellPitch * element));
}

ProgramLayout::ArrayPlace ArrayAt(int top, int elements)
{
    ProgramLayout::ArrayPlace place;
    const int width = CellLeft(elements - 1) + cellSize + rightLeft;
    place.panel = {rightLeft, top, width, arrayHeight};
    place.caption = {rightLeft, 1, width - 2 * rightLeft, captionHeight};
    for (int element = 0; element < elements; ++element) {
        const QRect cell(CellLeft(element), cellTop, cellSize, cellSize);
        place.cells.push_back(cell);
        place.indices.push_back(
            {cell.center().x() - indexWidth / 2, indexTop, indexWidth, captionHeight});
    }
    return place;
}

} // namespace

QRect ProgramLayout::Line(int number) const
{
    return {lineLeft + numbers, LineTop(number), lineWidth, linePitch + lineOverlap};
}

QRect ProgramLayout::Number(int number) const
{
    return {lineLeft, LineTop(number), numbers - 6, linePitch};
}

int ProgramLayout::LineTop(int number) const
{
    // The first line stands 3 pixels above the panel, the others one pitch apart from the
    // second, which stands one pixel higher than a whole pitch below the first.
    return number == 1 ? -3 : linePitch * (number - 1) - 4;
}

ProgramLayout LayOut(const ProgramShape& shape, QSize room, int numbers)
{
    ProgramLayout layout;
    layout.numbers = numbers;

    // The right side: the arrays' panels one under the other, then the scalars' in rows.
    int top = panelTop;
    int rightInner = rightWidth - rightLeft - rightRightMargin;
    for (int elements : shape.arrays) {
        layout.arrays.push_back(ArrayAt(top, elements));
        rightInner = std::max(rightInner, layout.arrays.back().panel.width());
        top += arrayHeight + panelGap;
    }
    int left = rightLeft;
    int cellsBottom = top - panelGap;
    for (int caption : shape.scalarCaptions) {
        const int width = std::max(scalarWidth, captionLeft + caption + captionLeft);
        if (left > rightLeft && left + width > rightLeft + rightInner) {
            left = rightLeft;
            top += scalarHeight + panelGap;
        }
        ProgramLayout::ScalarPlace place;
        place.panel = {left, top, width, scalarHeight};
        place.caption = {captionLeft, captionTop, width - 2 * captionLeft, captionHeight};
        place.cell = {(width - cellSize) / 2, scalarCellTop, cellSize, cellSize};
        layout.scalars.push_back(place);
        left += width + scalarGap;
        cellsBottom = top + scalarHeight;
    }
    if (shape.arrays.empty() && shape.scalarCaptions.empty())
        cellsBottom = 0;
    const int rightWide = rightLeft + rightInner + rightRightMargin;
    const int roomAbove = room.height() - barHeight;
    const int gap =
        cellsBottom + screenGap + screenHeight + 1 <= roomAbove ? screenGap : smallestGap;
    const int rightNeeds =
        cellsBottom + gap +
        std::clamp(roomAbove - cellsBottom - gap - 1, smallestScreen, screenHeight) + 1;

    // The listing: the lesson's pitch while the lines fit the room left above the bar, a
    // smaller one down to a limit, and beyond that it scrolls.
    const int roomHeight = std::max(roomAbove, rightNeeds);
    layout.linePitch = lessonPitch;
    if (lessonPitch * shape.lines > roomHeight)
        layout.linePitch = std::max(smallestPitch, roomHeight / std::max(shape.lines, 1));
    const int listingHeight = layout.linePitch * shape.lines;
    const int height = std::max(rightNeeds, std::min(listingHeight, roomHeight));
    layout.scrolls = listingHeight > height;
    layout.numberType = int(std::lround(double(captionType) * layout.linePitch / lessonPitch));

    // The type of the pitch, smaller still where the widest line needs it, down to a limit;
    // beyond that the listing scrolls.
    const int listingRoom = std::max(listingWidth, room.width() - rightWide);
    const int textRoom = listingRoom - lineLeft - numbers - lineRightMargin;
    layout.listingType = int(std::lround(double(lessonType) * layout.linePitch / lessonPitch));
    while (layout.listingType > smallestType && shape.longestLine(layout.listingType) > textRoom)
        --layout.listingType;
    const int textWidth = shape.longestLine(layout.listingType);
    const int listingWide =
        std::max(listingWidth, lineLeft + numbers + textWidth + lineRightMargin);
    if (listingWide > listingRoom)
        layout.scrolls = true;
    const int listing = std::min(listingWide, listingRoom);
    layout.lineWidth = std::max(listingWide, listing) - lineLeft - numbers - lineRightMargin;

    layout.page = {lineLeft + numbers + layout.lineWidth + lineRightMargin, listingHeight};
    layout.listing = {0, 0, listing, height};
    layout.right = {listing, 0, rightWide, height};
    const int screenTop = std::max(cellsBottom + gap, height - screenHeight - 1);
    layout.screen = {1, screenTop, rightWide - 2, height - 1 - screenTop};
    // The lesson's caption "Экран:" along its top, the screen's text under it.
    layout.screenCaption = {4, 2, layout.screen.width() - 6, captionHeight};
    layout.screenText = {1, 26, layout.screen.width() - 2, layout.screen.height() - 27};
    layout.client = {listing + rightWide, height + barHeight};
    layout.bar = {0, height, layout.client.width(), barHeight};
    return layout;
}
