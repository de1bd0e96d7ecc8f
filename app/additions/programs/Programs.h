#pragma once

#include "program/Program.h"

#include <QAction>
#include <QObject>
#include <memory>
#include <optional>

class Front;
class ProgramRunWindow;
class ProgramWindow;
class QWidget;
class RandomGenerator;
class RunWindow;
class TextClipboard;

// The programs that the window in front can show: the lesson's own, at first, and any other
// that is brought in. Another program takes the place of the one in front, at rest; the
// lesson's own text brings back the lesson's own window, as Ctrl+U ("урок") does.
class Programs : public QObject
{
    Q_OBJECT
public:
    Programs(RunWindow& lesson, Front& front, RandomGenerator& random, TextClipboard& clipboard);
    ~Programs() override;

    QAction aLesson;
    void aLessonExecute(QObject* Sender);

    // Shows the program of `source` under `title`, or says why it does not compile and
    // changes nothing. Only at rest.
    std::optional<Diagnostic> Show(const SourceText& source, const QString& title);
    void Show(std::shared_ptr<const Program> program, const QString& title);
    void ShowLesson();

    // The window of another program, while one is in front.
    ProgramWindow* Window() const;

private:
    void PutInFront(RunWindow& shown, QWidget& window);
    void Retire();

    RunWindow& lesson_;
    Front& front_;
    RandomGenerator& random_;
    TextClipboard& clipboard_;
    std::unique_ptr<ProgramWindow> window_;
    std::unique_ptr<ProgramRunWindow> seen_;
};
