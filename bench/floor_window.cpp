// The floor for the start-up benchmark: a bare Qt window with the lesson window's
// number and kinds of widgets in the same places, and no behaviour, fonts or pictures.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

namespace
{

QFrame* Panel(QWidget* parent, QRect place)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(place);
    return panel;
}

void Label(QWidget* parent, QRect place, const QString& text)
{
    (new QLabel(text, parent))->setGeometry(place);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(885, 593);
    QFrame* listing = Panel(&window, {0, 0, 433, 540});
    listing->setAutoFillBackground(true);
    QPalette white = listing->palette();
    white.setColor(QPalette::Window, Qt::white);
    listing->setPalette(white);
    for (int k = 1; k <= 18; ++k)
        Label(listing, {4, k == 1 ? -3 : 26 + 30 * (k - 2), 420, 33}, QStringLiteral("line"));
    QFrame* right = Panel(&window, {433, 0, 452, 540});
    QFrame* array = Panel(right, {6, 11, 439, 143});
    Label(array, {6, 1, 92, 23}, QStringLiteral("M"));
    for (int k = 0; k < 5; ++k) {
        Label(array, {6 + 86 * k, 30, 81, 81}, QStringLiteral("?!"));
        Label(array, {32 + 88 * k, 117, 25, 23}, QString::number(k + 1));
    }
    QFrame* x = Panel(right, {6, 157, 89, 117});
    Label(x, {12, 2, 18, 23}, QStringLiteral("X"));
    Label(x, {4, 31, 81, 81}, QStringLiteral("?!"));
    QFrame* imax = Panel(right, {97, 157, 89, 117});
    Label(imax, {4, 2, 51, 23}, QStringLiteral("I"));
    Label(imax, {4, 31, 81, 81}, QStringLiteral("?!"));
    QFrame* screen = Panel(right, {1, 311, 450, 228});
    Label(screen, {4, 2, 444, 23}, QStringLiteral("S"));
    (new QPlainTextEdit(screen))->setGeometry(1, 26, 448, 201);
    QFrame* bar = Panel(&window, {0, 540, 885, 53});
    Label(bar, {698, 32, 180, 13}, QStringLiteral("credit"));
    const int lefts[] = {9, 90, 165, 258, 338};
    for (int left : lefts)
        (new QPushButton(QStringLiteral("Button"), bar))->setGeometry(left, 6, 75, 43);
    window.show();
    return QApplication::exec();
}
