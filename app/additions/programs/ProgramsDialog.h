#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

// "Программы": where the program to show comes from. On top "Файл…", for a .pas file of the
// user's; under it the course of ready lessons, each with its title and what it shows, the
// lesson's own first. Enter or a double click on a lesson chooses it.
class ProgramsDialog : public QDialog
{
    Q_OBJECT
public:
    // In `font`, the course's lesson `current` selected.
    ProgramsDialog(QWidget& parent, const QFont& font, int current);

    QPushButton* file = nullptr;
    QListWidget* course = nullptr;

signals:
    // The dialog has closed for the choice.
    void FileWanted();
    void LessonChosen(int entry);
};
