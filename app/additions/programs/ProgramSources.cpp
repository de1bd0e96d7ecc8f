#include "additions/programs/ProgramSources.h"
#include "additions/BarCorner.h"
#include "additions/Front.h"
#include "additions/RunWindow.h"
#include "additions/programs/Course.h"
#include "additions/programs/ListingEditor.h"
#include "additions/programs/ProgramLink.h"
#include "additions/programs/Programs.h"
#include "additions/programs/ProgramsDialog.h"
#include "platform/Application.h"
#include "platform/input/FileDrop.h"
#include "program/Lexer.h"
#include "program/Run.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>

#ifdef Q_OS_WASM
#include <emscripten/bind.h>
#endif

namespace
{

const QString pascalFiles = QStringLiteral("Программы на Паскале (*.pas)");

// The name that the program gives itself in its heading, "program lab1;", as a file's.
QString FileNameOf(const QString& text)
{
    const std::vector<Token> tokens = Lex(text).tokens;
    if (tokens.size() > 1 && tokens[0].Is(Token::Kind::Keyword, "program") &&
        tokens[1].kind == Token::Kind::Name)
        return tokens[1].spelling + QStringLiteral(".pas");
    return QStringLiteral("программа.pas");
}

#ifdef Q_OS_WASM
// The window in front, whose program the page's "Ссылка на программу" carries.
const Front* shownOnPage = nullptr;

// The code of the program in front, for the page to make its link (#program=CODE).
std::string CodeOfProgramShown()
{
    return shownOnPage ? ProgramCode(shownOnPage->Window().Text()).toStdString() : std::string();
}

EMSCRIPTEN_BINDINGS(program_link)
{
    emscripten::function("lessonProgramCode", &CodeOfProgramShown);
}
#endif

} // namespace

ProgramSources::ProgramSources(Front& front, BarCorner& bar, Programs& programs,
                               ListingEditor& editor)
    : front_(front), bar_(bar), programs_(programs), editor_(editor)
{
    front.AddShortcut(aOpen, QStringLiteral("aOpen"), Qt::CTRL | Qt::Key_O);
    front.AddShortcut(aCourse, QStringLiteral("aCourse"), Qt::CTRL | Qt::Key_K);
    front.AddShortcut(aPaste, QStringLiteral("aPaste"), Qt::CTRL | Qt::Key_V);
    front.AddShortcut(aSave, QStringLiteral("aSave"), Qt::CTRL | Qt::Key_S);
    for (QAction* action : {&aOpen, &aCourse, &aPaste, &aSave})
        action->setAutoRepeat(false);
    Bind(&aOpen, &QAction::triggered, this, [this] { aOpenExecute(&aOpen); });
    Bind(&aCourse, &QAction::triggered, this, [this] { aCourseExecute(&aCourse); });
    Bind(&aPaste, &QAction::triggered, this, [this] { aPasteExecute(&aPaste); });
    Bind(&aSave, &QAction::triggered, this, [this] { aSaveExecute(&aSave); });
    WatchDrops();
    Bind(&front, &Front::Changed, this, [this] { WatchDrops(); });
#ifdef Q_OS_WASM
    shownOnPage = &front;
#endif
}

ProgramSources::~ProgramSources()
{
#ifdef Q_OS_WASM
    shownOnPage = nullptr;
#endif
    delete dialog_;
    delete fileDialog_;
    delete drop_;
}

void ProgramSources::aOpenExecute(QObject*)
{
    OpenDialog(false);
}

void ProgramSources::aCourseExecute(QObject*)
{
    OpenDialog(true);
}

// Only at rest; while the listing's editor is open, Ctrl+V is its own paste.
void ProgramSources::aPasteExecute(QObject*)
{
    if (editor_.Editor() || !front_.Window().AtRest())
        return;
    const QString text = QGuiApplication::clipboard()->text();
    if (text.trimmed().isEmpty()) {
        Say(QStringLiteral("В буфере обмена нет текста программы"));
        return;
    }
    Take(SourceText{text}, QStringLiteral("Программа из буфера обмена"));
}

// The text being changed, while the editor is open, as typed; else the program in front.
void ProgramSources::aSaveExecute(QObject*)
{
    if (fileDialog_ && fileDialog_->isVisible())
        return;
    RunWindow& window = front_.Window();
    const SourceText source = editor_.Editor() ? editor_.Text() : window.Source();
    const QByteArray bytes = source.Utf8File();
    const QString name = FileNameOf(source.text);
#ifdef Q_OS_WASM
    // The browser saves it as a download.
    QFileDialog::saveFileContent(bytes, name);
#else
    fileDialog_ = new QFileDialog(&window.Window(), QStringLiteral("Сохранить программу"),
                                  QDir(folder_).filePath(name), pascalFiles);
    fileDialog_->setAcceptMode(QFileDialog::AcceptSave);
    fileDialog_->setDefaultSuffix(QStringLiteral("pas"));
    fileDialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(fileDialog_.data(), &QFileDialog::fileSelected, this,
            [this, bytes](const QString& path) { RunHandler([&] { Save(path, bytes); }); });
    fileDialog_->open();
#endif
}

void ProgramSources::OpenFile(const QString& path)
{
    const std::variant<SourceText, QString> read = ReadSource(path);
    const QFileInfo file(path);
    if (const QString* reason = std::get_if<QString>(&read)) {
        Say(QStringLiteral("Не удаётся прочитать «%1»: %2").arg(file.fileName(), *reason));
        return;
    }
    folder_ = file.absolutePath();
    Take(std::get<SourceText>(read), file.fileName());
}

ProgramsDialog* ProgramSources::Dialog() const
{
    return dialog_;
}

QFileDialog* ProgramSources::FileDialog() const
{
    return fileDialog_;
}

void ProgramSources::OpenDialog(bool onTheCourse)
{
    RunWindow& window = front_.Window();
    if (!window.AtRest() || (dialog_ && dialog_->isVisible()) ||
        (fileDialog_ && fileDialog_->isVisible()))
        return;
    // The lesson in front, where it is one of the course.
    int current = 0;
    const QString shown = window.Text();
    for (std::size_t entry = 0; entry < Course().size(); ++entry)
        if (LessonText(Course()[entry]) == shown)
            current = int(entry);
    // The captions' size, legible on a projector.
    dialog_ = new ProgramsDialog(window.Window(), window.CaptionFont(), current);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    Bind(dialog_.data(), &ProgramsDialog::FileWanted, this, [this] { ChooseFile(); });
    connect(dialog_.data(), &ProgramsDialog::LessonChosen, this,
            [this](int entry) { RunHandler([&] { ChooseLesson(entry); }); });
    dialog_->open();
    (onTheCourse ? static_cast<QWidget*>(dialog_->course) : dialog_->file)
        ->setFocus(Qt::OtherFocusReason);
}

void ProgramSources::ChooseFile()
{
#ifdef Q_OS_WASM
    // The browser's own dialog, which hands over the file's contents.
    const QPointer<ProgramSources> alive(this);
    QFileDialog::getOpenFileContent(
        pascalFiles, [alive](const QString& name, const QByteArray& bytes) {
            if (!alive || name.isEmpty())
                return;
            RunHandler([&] {
                const std::variant<SourceText, QString> read = DecodeSource(bytes);
                if (const QString* reason = std::get_if<QString>(&read))
                    alive->Say(QStringLiteral("Не удаётся прочитать «%1»: %2").arg(name, *reason));
                else
                    alive->Take(std::get<SourceText>(read), name);
            });
        });
#else
    fileDialog_ = new QFileDialog(&front_.Window().Window(), QStringLiteral("Открыть программу"),
                                  folder_, pascalFiles);
    fileDialog_->setFileMode(QFileDialog::ExistingFile);
    fileDialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(fileDialog_.data(), &QFileDialog::fileSelected, this,
            [this](const QString& path) { RunHandler([&] { OpenFile(path); }); });
    fileDialog_->open();
#endif
}

void ProgramSources::ChooseLesson(int entry)
{
    const CourseLesson& lesson = Course().at(std::size_t(entry));
    Take(SourceText{LessonText(lesson)}, lesson.title);
}

// What compiles is shown; what does not opens in the editor at the error.
void ProgramSources::Take(const SourceText& source, const QString& title)
{
    if (!front_.Window().AtRest())
        return;
    if (const std::optional<Diagnostic> error = programs_.Show(source, title))
        editor_.Mend(source, title, *error);
}

void ProgramSources::Save(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        Say(QStringLiteral("Не удаётся записать «%1»: %2")
                .arg(QFileInfo(path).fileName(), file.errorString()));
        return;
    }
    folder_ = QFileInfo(path).absolutePath();
}

void ProgramSources::Say(const QString& message)
{
    bar_.Show(BarCorner::Place::Message, front_.Window().Credit().font(), message);
}

// A file dropped on the window in front, at rest, as a file chosen in the dialog.
void ProgramSources::WatchDrops()
{
    delete drop_;
    drop_ = new FileDrop(
        front_.Window().Window(), QStringLiteral(".pas"),
        [this] { return front_.Window().AtRest(); },
        [this](const QString& path) { OpenFile(path); });
}
