#pragma once

#include "program/SourceText.h"

#include <QAction>
#include <QObject>
#include <QPointer>

class BarCorner;
class FileDrop;
class Front;
class ListingEditor;
class Programs;
class ProgramsDialog;
class QFileDialog;

// Where the programs that the window shows come from, and where one goes: the dialog
// "Программы" (Ctrl+O with the focus on its "Файл…", Ctrl+K on its course of ready
// lessons), the clipboard (Ctrl+V), a file dropped on the window, and a file that the program
// in front is saved to (Ctrl+S). Each only at rest, and nothing is read or written unasked. A
// text that does not compile opens in the listing's editor at the error, to be mended; a file
// that cannot be read is said in the bar. In the browser, the page's "Ссылка на программу"
// takes the program in front into its link.
class ProgramSources : public QObject
{
    Q_OBJECT
public:
    ProgramSources(Front& front, BarCorner& bar, Programs& programs, ListingEditor& editor);
    ~ProgramSources() override;

    QAction aOpen, aCourse, aPaste, aSave;
    void aOpenExecute(QObject* Sender);
    void aCourseExecute(QObject* Sender);
    void aPasteExecute(QObject* Sender);
    void aSaveExecute(QObject* Sender);

    // Shows the program in the file at `path`, as a file chosen or dropped is shown.
    void OpenFile(const QString& path);

    // The dialogs while they are open: "Программы", and the file dialog to open or save.
    ProgramsDialog* Dialog() const;
    QFileDialog* FileDialog() const;

private:
    void OpenDialog(bool onTheCourse);
    void ChooseFile();
    void ChooseLesson(int entry);
    void Take(const SourceText& source, const QString& title);
    void Save(const QString& path, const QByteArray& bytes);
    void Say(const QString& message);
    void WatchDrops();

    Front& front_;
    BarCorner& bar_;
    Programs& programs_;
    ListingEditor& editor_;
    QPointer<ProgramsDialog> dialog_;
    QPointer<QFileDialog> fileDialog_;
    QPointer<FileDrop> drop_;
    // Where the last file was opened or saved, for the next file dialog.
    QString folder_;
};
