#include "Unit1.h"
#include "platform/ControlColor.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextCursor>

namespace
{

TForm1::Snapshot::LabelLook LookOf(const QLabel& label)
{
    return {label.palette(), label.text(), label.accessibleDescription()};
}

// Only what differs is set, so that bringing a moment back repaints no more than a step.
void Show(QLabel& label, const TForm1::Snapshot::LabelLook& look)
{
    if (label.palette() != look.palette)
        label.setPalette(look.palette);
    if (label.text() != look.text)
        label.setText(look.text);
    if (label.accessibleDescription() != look.description)
        label.setAccessibleDescription(look.description);
}

} // namespace

TForm1::Snapshot TForm1::TakeSnapshot() const
{
    Snapshot snapshot;
    snapshot.NextStep = NextStep;
    snapshot.m = m;
    snapshot.x = x;
    snapshot.imax = imax;
    const QColor highlighted = ToQColor(clYellow);
    for (int k = 1; k <= 18; ++k) {
        snapshot.lines[k] = LookOf(*codem[k]);
        if (Color(*codem[k]) == highlighted)
            snapshot.LineNo = k;
    }
    for (int k = 1; k <= 5; ++k)
        snapshot.cells[k] = LookOf(*mm[k]);
    snapshot.xx = LookOf(*xx);
    snapshot.liMax = LookOf(*liMax);
    snapshot.screen = Memo1->toPlainText();
    const QTextCursor caret = Memo1->textCursor();
    snapshot.screenAnchor = caret.anchor();
    snapshot.screenPosition = caret.position();
    snapshot.screenScroll = Memo1->verticalScrollBar()->value();
    return snapshot;
}

void TForm1::RestoreSnapshot(const Snapshot& snapshot)
{
    NextStep = snapshot.NextStep;
    m = snapshot.m;
    x = snapshot.x;
    imax = snapshot.imax;
    for (int k = 1; k <= 18; ++k)
        Show(*codem[k], snapshot.lines[k]);
    for (int k = 1; k <= 5; ++k)
        Show(*mm[k], snapshot.cells[k]);
    Show(*xx, snapshot.xx);
    Show(*liMax, snapshot.liMax);
    if (Memo1->toPlainText() != snapshot.screen)
        Memo1->setPlainText(snapshot.screen);
    QTextCursor caret(Memo1->document());
    caret.setPosition(snapshot.screenAnchor);
    caret.setPosition(snapshot.screenPosition, QTextCursor::KeepAnchor);
    Memo1->setTextCursor(caret);
    Memo1->verticalScrollBar()->setValue(snapshot.screenScroll);
    emit LineHighlighted(snapshot.LineNo);
}
