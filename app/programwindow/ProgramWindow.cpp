#include "programwindow/ProgramWindow.h"
#include "lesson/LessonColors.h"
#include "lesson/LessonLook.h"
#include "platform/Application.h"
#include "platform/Caption.h"
#include "platform/ControlColor.h"
#include "platform/TextClipboard.h"
#include "platform/input/EnterClicksButton.h"
#include "platform/input/KeyPreview.h"
#include "platform/input/ShortcutGuard.h"
#include "platform/window/Fonts.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextCursor>
#include <utility>

namespace
{

// The lesson window's own listing and cells, in line and element order.
constexpr int lessonLines = 18, lessonElements = 5;

// The widest text a label of `font` shows of `texts`.
int Widest(const QFont& font, const QStringList& texts)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

QString CaptionOf(const Variable& variable)
{
    return variable.array ? QStringLiteral("Массив %1:").arg(variable.name.toUpper())
                          : QStringLiteral("%1:").arg(variable.name.toUpper());
}

// A new widget dressed as `model` is: its type, colours, alignment and state.
QLabel* LabelLike(const QLabel& model, QWidget& parent)
{
    auto* label = new QLabel(&parent);
    label->setFont(model.font());
    label->setPalette(model.palette());
    label->setAutoFillBackground(model.autoFillBackground());
    label->setAlignment(model.alignment());
    label->setTextFormat(model.textFormat());
    label->setEnabled(model.isEnabled());
    label->show();
    return label;
}

QFrame* PanelLike(const QFrame& model, QWidget& parent)
{
    auto* panel = new QFrame(&parent);
    panel->setFrameShape(model.frameShape());
    panel->setFrameShadow(model.frameShadow());
    panel->setLineWidth(model.lineWidth());
    panel->setPalette(model.palette());
    panel->setAutoFillBackground(model.autoFillBackground());
    panel->show();
    return panel;
}

// `count` labels in `parent`: the ones given first, then new ones like the first; the ones
// given beyond `count` are deleted. At least one is kept.
std::vector<QLabel*> Labels(std::vector<QLabel*> given, int count, QWidget& parent)
{
    while (int(given.size()) < count)
        given.push_back(LabelLike(*given.front(), parent));
    while (given.size() > 1 && int(given.size()) > count) {
        delete given.back();
        given.pop_back();
    }
    for (QLabel* label : given) {
        label->setParent(&parent);
        label->show();
    }
    return given;
}

TColor Background(Mark mark)
{
    switch (mark) {
    case Mark::Written:
        return clYellow;
    case Mark::Read:
        return clLightOrange;
    case Mark::Rest:
        break;
    }
    return clInfoBk;
}

TColor Colour(Ink ink)
{
    switch (ink) {
    case Ink::Blue:
        return clBlue;
    case Ink::Green:
        return clGreen;
    case Ink::Maroon:
        return clMaroon;
    case Ink::Black:
        break;
    }
    return clBlack;
}

// A value too wide for its cell in the cells' type is shown whole in a smaller one.
void ShowInCell(QLabel& cell, const QString& text, const QFont& type)
{
    QFont font = type;
    const int room = cell.width() - 4;
    const int width = QFontMetrics(type).horizontalAdvance(text);
    if (width > room)
        font.setPixelSize(std::max(1, type.pixelSize() * room / width));
    if (font != cell.font())
        cell.setFont(font);
    SetCaption(cell, text);
}

// The screen shows the console's lines, a final line break showing no empty line.
QString ScreenText(const QString& console)
{
    return ScreenLines(console).join(u'\n');
}

} // namespace

ProgramWindow::ProgramWindow(std::shared_ptr<const Program> program, const QString& title,
                             RandomGenerator& random, TextClipboard& clipboard, QSize room)
    : program_(std::move(program)), random_(random), clipboard_(clipboard),
      shown_(Frame::AtRest(*program_))
{
    RegisterBundledFonts();
    setupUi(this);
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    SetUpLessonLook(*this, *this);
    Fit(room);
    ScaleForTextHeight(*this);
    PlaceCredit(*Label9);
    cellType_ = cells.empty() || cells.front().empty() ? QFont() : cells.front().front()->font();
    new ShortcutGuard(*this);
    new EnterClicksButton(*this);
    ConnectEvents();
    Describe();
    EnterRunState(RunState::Idle);
    Memo1->setFocus();
}

ProgramWindow::~ProgramWindow() = default;

// A program of the lesson's own shape is shown in the lesson's own layout; any other in one
// grown from it.
void ProgramWindow::Fit(QSize room)
{
    const ProgramShape shape = Shape();
    if (FitsLessonLayout(shape))
        TakeLessonWidgets();
    else
        LayOut(shape, room);
    for (std::size_t k = 0; k < lines.size(); ++k)
        lines[k]->setText(program_->lines[qsizetype(k)]);
    for (const std::vector<QLabel*>& variable : cells)
        for (QLabel* cell : variable)
            cell->setText(QStringLiteral("?!"));
}

// Measured in the lesson window's own type.
ProgramShape ProgramWindow::Shape() const
{
    ProgramShape shape;
    shape.lines = int(program_->lines.size());
    shape.longestLine = [font = code1->font(), lines = program_->lines](int pixelSize) {
        QFont sized = font;
        sized.setPixelSize(pixelSize);
        return Widest(sized, lines);
    };
    for (const Variable& variable : program_->variables) {
        if (variable.array)
            shape.arrays.push_back(variable.Elements());
        else
            shape.scalarCaptions.push_back(Widest(Label7->font(), {CaptionOf(variable)}));
    }
    return shape;
}

bool ProgramWindow::FitsLessonLayout(const ProgramShape& shape) const
{
    // The scalars' captions stand where the lesson's "X:" and "IMAX:" do.
    auto fits = [](const QLabel& caption, int width) {
        return caption.x() + width < caption.parentWidget()->width() - 4;
    };
    // The lesson's own lines, which the labels hold until the program's are set.
    QStringList lessonText;
    for (const QLabel* line :
         {code1, code2, code3, code4, code5, code6, code7, code8, code9, code10, code11, code12,
          code13, code14, code15, code16, code17, code18})
        lessonText << line->text();
    const QFont& type = code1->font();
    return shape.lines == lessonLines && shape.arrays == std::vector<int>{lessonElements} &&
           shape.scalarCaptions.size() == 2 && fits(*Label7, shape.scalarCaptions[0]) &&
           fits(*Label10, shape.scalarCaptions[1]) &&
           // As wide as the lesson's own lines, whose last glyph reaches past its label, and
           // where the system's type is wider, past its panel.
           shape.longestLine(type.pixelSize()) <=
               std::max(Panel1->contentsRect().right() - code1->x(), Widest(type, lessonText));
}

void ProgramWindow::TakeLessonWidgets()
{
    lines = {code1,  code2,  code3,  code4,  code5,  code6,  code7,  code8,  code9,
             code10, code11, code12, code13, code14, code15, code16, code17, code18};
    QLabel* scalarCaptions[] = {Label7, Label10};
    QLabel* scalarCells[] = {xx, liMax};
    QLabel* indices[] = {Label1, Label2, Label3, Label4, Label5};
    int scalar = 0;
    for (const Variable& variable : program_->variables) {
        if (variable.array) {
            cells.push_back({m1, m2, m3, m4, m5});
            Label6->setText(CaptionOf(variable));
            Label6->adjustSize();
            for (int element = 0; element < lessonElements; ++element)
                indices[element]->setText(QString::number(variable.low + element));
        } else {
            scalarCaptions[scalar]->setText(CaptionOf(variable));
            scalarCaptions[scalar]->adjustSize();
            cells.push_back({scalarCells[scalar++]});
        }
    }
}

void ProgramWindow::LayOut(const ProgramShape& shape, QSize room)
{
    // Line numbers in the captions' type, as wide as the largest needs.
    const int numbers = Widest(Label1->font(), {QString::number(shape.lines)}) + 8;
    const ProgramLayout layout = ::LayOut(shape, room, numbers);
    // The credit keeps its distance to the bar's right end.
    Label9->move(Label9->pos() + QPoint(layout.bar.width() - Panel6->width(), 0));
    Panel1->setGeometry(layout.listing);
    Panel2->setGeometry(layout.right);
    Panel6->setGeometry(layout.bar);
    LayOutListing(layout);
    LayOutCells(layout);
    Panel5->setGeometry(layout.screen);
    Label8->setGeometry(layout.screenCaption);
    Memo1->setGeometry(layout.screenText);
    setFixedSize(layout.client);
}

void ProgramWindow::LayOutListing(const ProgramLayout& layout)
{
    QWidget* listing = Panel1;
    if (layout.scrolls) {
        // The lines on a white page of their own size, seen through the panel.
        listingScroll_ = new QScrollArea(Panel1);
        listingScroll_->setFrameShape(QFrame::NoFrame);
        listingScroll_->setGeometry(Panel1->contentsRect());
        auto* page = new QWidget;
        page->setAutoFillBackground(true);
        page->setPalette(Panel1->palette());
        page->resize(layout.page);
        listingScroll_->setWidget(page);
        listing = page;
    }
    const int count = int(program_->lines.size());
    lines = Labels({code1, code2, code3, code4, code5, code6, code7, code8, code9, code10, code11,
                    code12, code13, code14, code15, code16, code17, code18},
                   count, *listing);
    QFont type = code1->font();
    type.setPixelSize(layout.listingType);
    QFont numberType = Label1->font();
    numberType.setPixelSize(layout.numberType);
    for (int k = 1; k <= count; ++k) {
        QLabel& line = *lines[std::size_t(k - 1)];
        line.setFont(type);
        line.setGeometry(layout.Line(k));
        // Each line lies over the one before it, as most of the lesson's do.
        line.raise();
        QLabel* number = LabelLike(*Label1, *listing);
        number->setEnabled(true);
        number->setFont(numberType);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        number->setText(QString::number(k));
        number->setGeometry(layout.Number(k));
    }
}

// The lesson's own panels and cells serve the first array and the first two scalars; the
// others get panels like them, and the ones the program has no variables for go.
void ProgramWindow::LayOutCells(const ProgramLayout& layout)
{
    std::size_t array = 0, scalar = 0;
    QFrame* scalarPanels[] = {Panel4, Panel7};
    QLabel* scalarCaptions[] = {Label7, Label10};
    QLabel* scalarCells[] = {xx, liMax};
    for (const Variable& variable : program_->variables) {
        if (variable.array) {
            const ProgramLayout::ArrayPlace& place = layout.arrays[array];
            QFrame* panel = array == 0 ? Panel3 : PanelLike(*Panel3, *Panel2);
            QLabel* caption = array == 0 ? Label6 : LabelLike(*Label6, *panel);
            panel->setGeometry(place.panel);
            caption->setGeometry(place.caption);
            caption->setText(CaptionOf(variable));
            std::vector<QLabel*> row =
                Labels(array == 0 ? std::vector<QLabel*>{m1, m2, m3, m4, m5}
                                  : std::vector<QLabel*>{LabelLike(*m1, *panel)},
                       variable.Elements(), *panel);
            std::vector<QLabel*> indices =
                Labels(array == 0 ? std::vector<QLabel*>{Label1, Label2, Label3, Label4, Label5}
                                  : std::vector<QLabel*>{LabelLike(*Label1, *panel)},
                       variable.Elements(), *panel);
            for (std::size_t element = 0; element < row.size(); ++element) {
                row[element]->setGeometry(place.cells[element]);
                indices[element]->setGeometry(place.indices[element]);
                indices[element]->setText(QString::number(variable.low + qint64(element)));
            }
            cells.push_back(row);
            ++array;
        } else {
            const ProgramLayout::ScalarPlace& place = layout.scalars[scalar];
            QFrame* panel = scalar < 2 ? scalarPanels[scalar] : PanelLike(*Panel4, *Panel2);
            QLabel* caption = scalar < 2 ? scalarCaptions[scalar] : LabelLike(*Label7, *panel);
            QLabel* cell = scalar < 2 ? scalarCells[scalar] : LabelLike(*xx, *panel);
            panel->setGeometry(place.panel);
            caption->setGeometry(place.caption);
            caption->setText(CaptionOf(variable));
            cell->setGeometry(place.cell);
            cells.push_back({cell});
            ++scalar;
        }
    }
    if (array == 0)
        delete Panel3;
    for (std::size_t unused = scalar; unused < 2; ++unused)
        delete scalarPanels[unused];
}

// What a screen reader says of the program's parts; the buttons and the screen as the
// lesson's.
void ProgramWindow::Describe()
{
    for (std::size_t k = 0; k < lines.size(); ++k)
        lines[k]->setAccessibleName(QStringLiteral("Строка %1: %2")
                                        .arg(k + 1)
                                        .arg(program_->lines[qsizetype(k)].trimmed()));
    const std::vector<Variable>& variables = program_->variables;
    for (std::size_t v = 0; v < variables.size(); ++v)
        for (std::size_t e = 0; e < cells[v].size(); ++e) {
            cells[v][e]->setAccessibleName(variables[v].CellName(int(e)));
            SetCaption(*cells[v][e], cells[v][e]->text());
        }
    DescribeLessonControls(*this);
}

void ProgramWindow::ConnectEvents()
{
    Bind(bbStart, &QPushButton::clicked, this, [this] { StartClick(); });
    Bind(bbNext, &QPushButton::clicked, this, [this] { NextClick(); });
    Bind(bbStop, &QPushButton::clicked, this, [this] { StopClick(); });
    Bind(bbAuto, &QPushButton::clicked, this, [this] { AutoClick(); });
    Bind(bbPauseAuto, &QPushButton::clicked, this, [this] { PauseClick(); });
    Bind(&timer, &Timer::OnTimer, this, [this] { TimerTick(); });
    // The keys act as the buttons do, and only while they are enabled, as the lesson's do.
    Bind(aStart, &QAction::triggered, this, [this] {
        if (bbStart->isEnabledTo(Panel6))
            StartClick();
    });
    Bind(aNext, &QAction::triggered, this, [this] {
        if (bbNext->isEnabledTo(Panel6))
            NextClick();
    });
    Bind(AStop, &QAction::triggered, this, [this] {
        if (bbStop->isEnabledTo(Panel6))
            StopClick();
    });
    Bind(aAuto, &QAction::triggered, this, [this] {
        if (bbAuto->isEnabledTo(Panel6))
            AutoClick();
    });
    Bind(ACopyCode, &QAction::triggered, this, [this] { CopyClick(); });
}

void ProgramWindow::EnterRunState(RunState state)
{
    const bool idle = state == RunState::Idle, stepping = state == RunState::Stepping;
    const bool begins = !idle && bbStart->isEnabled(), ends = idle && !bbStart->isEnabled();
    const std::pair<QPushButton*, bool> buttons[] = {
        {bbStart, idle}, {bbNext, stepping}, {bbStop, !idle}, {bbAuto, idle}, {bbPauseAuto, !idle}};
    // As in the lesson, a button that goes grey with the focus gives it to the window.
    for (const auto& [button, enabled] : buttons)
        if (!enabled && button->hasFocus())
            setFocus(Qt::OtherFocusReason);
    for (const auto& [button, enabled] : buttons)
        button->setEnabled(enabled);
    // A new run starts on a clear screen, from the program's first line.
    if (begins) {
        machine_.emplace(program_);
        shown_ = Frame::AtRest(*program_);
        screen_.clear();
        input_.BeginRun();
        emit RunBegun();
    }
    if (ends)
        emit RunEnded();
}

void ProgramWindow::StartClick()
{
    EnterRunState(RunState::Stepping);
    Auto = false;
    DoStep();
}

void ProgramWindow::NextClick()
{
    DoStep();
}

// Ends a run, by the user or at the program's end, and resets the display as the lesson's
// Stop does.
void ProgramWindow::StopClick()
{
    timer.SetEnabled(false);
    Auto = false;
    EndWait();
    machine_.reset();
    ShowFrame(Frame::AtRest(*program_));
    EnterRunState(RunState::Idle);
    Memo1->appendPlainText(QStringLiteral("Программа закончена..."));
}

void ProgramWindow::AutoClick()
{
    EnterRunState(RunState::AutoRunning);
    Auto = true;
    // The step sets the pace, unless it waits for a line or ends the run.
    DoStep();
}

void ProgramWindow::PauseClick()
{
    if (Auto) {
        Auto = false;
        if (timer.Enabled())
            timer.SetEnabled(false);
        EnterRunState(RunState::Stepping);
    } else {
        EnterRunState(RunState::AutoRunning);
        Auto = true;
        // A read that waits goes on waiting; the line typed restarts the pace.
        if (!WaitsForInput())
            timer.SetEnabled(true);
    }
}

void ProgramWindow::TimerTick()
{
    timer.SetEnabled(false);
    DoStep();
}

// The listing as plain text, every line followed by CR LF, the last one too.
void ProgramWindow::CopyClick()
{
    clipboard_.SetAsText(program_->lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void ProgramWindow::DoStep()
{
    if (!machine_ || WaitsForInput())
        return;
    const Step step = machine_->Next(input_, random_);
    lastStep_ = step;
    // A read prints nothing, so what it echoes and what a step prints never meet.
    screen_ += step.echoed + step.printed;
    switch (step.kind) {
    case Step::Kind::End:
        StopClick();
        return;
    case Step::Kind::Error:
        Fail(step);
        return;
    case Step::Kind::Input:
        ShowFrame(shown_.After(step));
        Wait();
        return;
    default:
        break;
    }
    ShowFrame(shown_.After(step));
    if (Auto)
        timer.SetEnabled(true);
    emit StepDone();
}

// Paints what differs from the frame shown.
void ProgramWindow::ShowFrame(const Frame& frame)
{
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const int number = int(k) + 1;
        QLabel& line = *lines[k];
        SetColor(line, number == frame.line ? clYellow : clWhite);
        SetFontColor(line, Colour(frame.ink[k]));
        const QString state = number == frame.line ? QStringLiteral("выполняется") : QString();
        if (line.accessibleDescription() != state)
            line.setAccessibleDescription(state);
    }
    for (std::size_t v = 0; v < cells.size(); ++v)
        for (std::size_t e = 0; e < cells[v].size(); ++e) {
            const CellRef cell{int(v), int(e)};
            QLabel& label = *cells[v][e];
            SetColor(label, Background(frame.MarkOf(cell)));
            const QString text = CellText(cell);
            if (label.text() != text)
                ShowInCell(label, text, cellType_);
        }
    ShowScreen(ScreenText(screen_));
    shown_ = frame;
    KeepLineInView(frame.line);
    emit LineHighlighted(frame.line);
}

// Text that goes on from what the screen shows is added at its end, as a console adds it.
void ProgramWindow::ShowScreen(const QString& text)
{
    const QString showing = Memo1->toPlainText();
    if (showing == text)
        return;
    if (!showing.isEmpty() && text.startsWith(showing)) {
        QTextCursor end(Memo1->document());
        end.movePosition(QTextCursor::End);
        end.insertText(text.mid(showing.size()));
        Memo1->setTextCursor(end);
    } else {
        Memo1->setPlainText(text);
    }
}

void ProgramWindow::KeepLineInView(int LineNo)
{
    if (!listingScroll_ || LineNo <= 0)
        return;
    // Up and down only: the line numbers stay in view.
    const QLabel& line = *lines[std::size_t(LineNo - 1)];
    listingScroll_->ensureVisible(0, line.y() + line.height() / 2, 0, line.height());
}

// A run-time error stops the run where it happened: the step's line stays highlighted and
// the cells as they were, and the screen says why.
void ProgramWindow::Fail(const Step& step)
{
    timer.SetEnabled(false);
    Auto = false;
    Frame failed = shown_;
    failed.line = step.line;
    ShowFrame(failed);
    machine_.reset();
    EnterRunState(RunState::Idle);
    Memo1->appendPlainText(
        QStringLiteral("Ошибка в строке %1: %2").arg(step.errorAt.line).arg(step.error));
}

// The pupil types into the screen: a caret at its end, on a line of its own after a
// writeln, Enter ends the line, Escape the run.
void ProgramWindow::Wait()
{
    typed_.clear();
    console_ =
        std::make_unique<KeyPreview>(*this, [this](const QKeyEvent& key) { return TakeKey(key); });
    if (screen_.endsWith(u'\n'))
        Type(QStringLiteral("\n"));
    Memo1->setFocus(Qt::OtherFocusReason);
    Memo1->moveCursor(QTextCursor::End);
}

void ProgramWindow::Type(const QString& text)
{
    QTextCursor end(Memo1->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    Memo1->setTextCursor(end);
}

void ProgramWindow::EndWait()
{
    console_.reset();
    typed_.clear();
}

bool ProgramWindow::TakeKey(const QKeyEvent& key)
{
    if ((key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        input_.Add(typed_);
        EndWait();
        // The line comes back to the screen with the read's step, which takes it at once.
        Memo1->setPlainText(ScreenText(screen_));
        DoStep();
        return true;
    }
    case Qt::Key_Escape:
        StopClick();
        return true;
    case Qt::Key_Backspace:
        if (!typed_.isEmpty()) {
            typed_.chop(1);
            QTextCursor end(Memo1->document());
            end.movePosition(QTextCursor::End);
            end.deletePreviousChar();
        }
        return true;
    default:
        break;
    }
    const QString text = key.text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    typed_ += text;
    Type(text);
    return true;
}

std::optional<ProgramWindow::State> ProgramWindow::TakeState() const
{
    if (!machine_)
        return std::nullopt;
    return State{*machine_, shown_, screen_, input_.Taken(), lastStep_};
}

QString ProgramWindow::CellText(CellRef cell) const
{
    return machine_ ? machine_->CellText(cell) : QStringLiteral("?!");
}

void ProgramWindow::RestoreState(const State& state)
{
    EndWait();
    machine_ = state.machine;
    screen_ = state.screen;
    input_.Rewind(state.typed);
    lastStep_ = state.step;
    ShowFrame(state.frame);
}
