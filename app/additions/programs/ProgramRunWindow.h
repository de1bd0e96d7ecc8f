#pragma once

#include "additions/RunWindow.h"

class ProgramWindow;

// The window of another program as the teaching additions see it.
class ProgramRunWindow final : public RunWindow
{
    Q_OBJECT
public:
    explicit ProgramRunWindow(ProgramWindow& window);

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
    ProgramWindow& window_;
};
