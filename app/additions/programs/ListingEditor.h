#pragma once

#include "program/Diagnostic.h"
#include "program/SourceText.h"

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

    // Opens the editor on a text that does not compile, at its error, so that it can be
    // mended; once it compiles, the window shows it under `title`.
    void Mend(const SourceText& source, const QString& title, const Diagnostic& error);

    // The editor while it is open, and the text in it as a file would hold it.
    QPlainTextEdit* Editor() const { return editor_; }
    SourceText Text() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Open(const SourceText& source, const QString& title);
    void Apply();
    void MarkError(const Diagnostic& error);
    void Close();
    void HoldRun(RunWindow& window, bool held);

    Front& front_;
    BarCorner& bar_;
    Programs& programs_;
    QPointer<QPlainTextEdit> editor_;
    // The window whose listing is being changed, and what the text becomes: its title, and
    // the encoding of the file it came from, which decides how write's widths count.
    RunWindow* window_ = nullptr;
    QString title_;
    SourceText::Encoding encoding_ = SourceText::Encoding::Utf8;
};
