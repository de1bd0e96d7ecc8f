#pragma once

#include "additions/RunWindow.h"

#include <vector>

class TForm1;

// The lesson's own window as the teaching additions see it.
class LessonRunWindow final : public RunWindow
{
    Q_OBJECT
public:
    explicit LessonRunWindow(TForm1& form);

    QWidget& Window() override;
    QString Text() const override;
    const Program* ProgramShown() const override;
    QWidget& Listing() override;
    QWidget& Screen() override;
    int LineCount() const override;
    QLabel& Line(int number) override;
    int EndLine() const override;
    QWidget& Bar() override;
    QLabel& Credit() override;
    QFont CaptionFont() const override;
    bool AtRest() const override;
    bool Stepping() const override;
    bool WaitsForInput() const override;
    void Next() override;
    QList<QAction*> RunKeys() override;
    QStringList Variables() const override;
    Moment Take() const override;
    void Restore(const Moment& moment) override;
    Account LastStep() const override;

private:
    std::vector<const QLabel*> Cells() const;

    TForm1& form_;
};
