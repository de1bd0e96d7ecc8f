#pragma once

#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

// A program's shape as its window shows it: what the layout is grown to hold.
struct ProgramShape {
    int lines = 0;
    // The widest listing line's width in the listing's type at a pixel size: measured, as
    // a font's widths do not grow in step with its size.
    std::function<int(int pixelSize)> longestLine = [](int) { return 0; };
    std::vector<int> arrays; // each array's number of elements, in the order declared
    // Each scalar's caption width ("X:") in the captions' type, in the order declared.
    std::vector<int> scalarCaptions;
};

// Where everything of a program's window stands, in the lesson window's pixels (96 dpi, a
// window font 13 pixels high), grown from the lesson window's own layout: the listing on
// the left, a panel of cells for each array above a row of panels for the scalars on the
// right, the screen under them, the bar along the bottom.
struct ProgramLayout {
    QSize client;

    QRect listing;
    // The listing's lines, `linePitch` apart, each 3 pixels higher, as the lesson's overlap;
    // the type shrinks with the pitch so that a longer program still fits the screen, and
    // for a wide line. Line numbers stand in a column before the text.
    int linePitch = 30;
    int listingType = 24, numberType = 19; // pixel sizes
    QRect Line(int number) const;
    QRect Number(int number) const;
    // All the lines on their white page; where it is larger than the panel, the listing
    // scrolls.
    QSize page;
    bool scrolls = false;

    QRect right;
    struct ArrayPlace {
        QRect panel, caption;
        std::vector<QRect> cells, indices;
    };
    std::vector<ArrayPlace> arrays;
    struct ScalarPlace {
        QRect panel, caption, cell;
    };
    std::vector<ScalarPlace> scalars;
    QRect screen;
    QRect screenCaption, screenText; // in the screen's panel
    QRect bar;

    // Of the lines and their numbers, from 1.
    int LineTop(int number) const;
    int numbers = 0, lineWidth = 420;
};

// The layout for `shape` in a client area of at most `room`; line numbers in a column of
// `numbers` pixels (0 for none).
ProgramLayout LayOut(const ProgramShape& shape, QSize room, int numbers);
