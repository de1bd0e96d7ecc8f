// While every teaching addition is off, the window is the lesson's own: the same pixels
// and the same tree for a screen reader as a window that has none installed, but for the
// one unseen notification that says each step's sentence.
#include "SequenceRandom.h"
#include "TestMain.h"
#include "Unit1.h"
#include "additions/RunDraws.h"
#include "additions/Teaching.h"

#include <QAccessible>
#include <QImage>
#include <memory>

namespace
{

// Everything a screen reader learns of an element and all that it holds, one line each.
void Describe(QAccessibleInterface* element, const QPoint& origin, int depth, QStringList& out)
{
    const QRect place = element->rect().translated(-origin);
    out << QStringLiteral("%1%2 '%3' '%4' '%5' %6,%7 %8x%9 state %10")
               .arg(QString(depth * 2, u' '))
               .arg(int(element->role()))
               .arg(element->text(QAccessible::Name), element->text(QAccessible::Description),
                    element->text(QAccessible::Value))
               .arg(place.x())
               .arg(place.y())
               .arg(place.width())
               .arg(place.height())
               .arg(QString::number(element->state().disabled) +
                    QString::number(element->state().focusable) +
                    QString::number(element->state().invisible));
    for (int k = 0; k < element->childCount(); ++k)
        Describe(element->child(k), origin, depth + 1, out);
}

QStringList AccessibleTree(TForm1& form)
{
    QStringList out;
    Describe(QAccessible::queryAccessibleInterface(&form), form.mapToGlobal(QPoint()), 0, out);
    return out;
}

// The tree's lines that describe a notification, taken out of it.
QStringList TakeNotifications(QStringList& tree)
{
    const QString role = QString::number(int(QAccessible::Notification)) + u' ';
    QStringList taken;
    for (auto line = tree.begin(); line != tree.end();) {
        if (line->trimmed().startsWith(role)) {
            taken << *line;
            line = tree.erase(line);
        } else {
            ++line;
        }
    }
    return taken;
}

struct Seen {
    QImage image;
    QStringList tree;
};

// A window of its own, active as a pupil's is, after `steps` steps by hand after Start
// (-1: at rest), with the additions installed or not.
Seen Look(int steps, bool withAdditions)
{
    SequenceRandom random({3, 5, 2, 4, 5});
    ChosenValues values(random);
    RunDraws draws(values);
    TForm1 form(withAdditions ? static_cast<RandomGenerator&>(draws) : random);
    std::unique_ptr<Teaching> teaching;
    if (withAdditions)
        teaching = std::make_unique<Teaching>(form, values, draws);
    form.show();
    if (!QTest::qWaitForWindowActive(&form))
        return {};
    if (steps >= 0) {
        form.bbStartClick(nullptr);
        for (int k = 0; k < steps && form.bbNext->isEnabled(); ++k)
            form.bbNextClick(nullptr);
    }
    return {form.grab().toImage(), AccessibleTree(form)};
}

} // namespace

class TestAdditionsOff : public QObject
{
    Q_OBJECT
private slots:
    void sameAsWithoutAdditions_data();
    void sameAsWithoutAdditions();
};

void TestAdditionsOff::sameAsWithoutAdditions_data()
{
    QTest::addColumn<int>("steps");
    QTest::newRow("at rest") << -1;
    QTest::newRow("in the search loop") << 20;
    QTest::newRow("after a whole run") << 60;
}

void TestAdditionsOff::sameAsWithoutAdditions()
{
    QFETCH(int, steps);
    Seen plain = Look(steps, false);
    Seen taught = Look(steps, true);
    QVERIFY(!plain.image.isNull());
    QCOMPARE(taught.image, plain.image);
    QVERIFY(TakeNotifications(plain.tree).isEmpty());
    // A child of the window's own, unseen: of no size, invisible.
    const QStringList notifications = TakeNotifications(taught.tree);
    QCOMPARE(notifications.size(), 1);
    QVERIFY2(notifications.front().startsWith(u"  ") &&
                 notifications.front().endsWith(QStringLiteral(" 0x0 state 001")),
             qPrintable(notifications.front()));
    QCOMPARE(taught.tree, plain.tree);
}

LESSON_TEST_MAIN(TestAdditionsOff)
#include "tst_additions_off.moc"
