#pragma once

#include <QAction>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>

class BarCorner;
class Front;
class Programs;

class RunWindow;

// Changing the program: Ctrl+E at rest turns the listing into an editor of its text, in the
// listing's type; Ctrl+E again compiles what was typed, and the window shows the program, or,
// where it does not compile, the error's line is marked, the message stands in the bottom
// bar and the editor stays with the text as typed. Escape drops the change. While it is
// open, the run waits: its buttons and keys do nothing.
class ListingEditor : public QObject
{
    Q_OBJECT
public:
    ListingEditor(Front& front, BarCorner& bar, Programs& programs);
    ~ListingEditor() override;

    QAction aEdit;
    void aEditExecute(QObject* Sender);

    // The editor while it is open.
    QPlainTextEdit* Editor() const { return editor_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Open();
    void Apply();
    void Close();
    void HoldRun(RunWindow& window, bool held);

    Front& front_;
    BarCorner& bar_;
    Programs& programs_;
    QPointer<QPlainTextEdit> editor_;
    // The window whose listing is being changed.
    RunWindow* window_ = nullptr;
};
