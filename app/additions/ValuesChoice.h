#pragma once

#include "additions/ChosenValues.h"

#include <QAction>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

class BarCorner;
class DrawsDialog;
class Front;
class ValuesDialog;

// The teacher's choice of what random gives, on F2 at rest: for the lesson, five values typed
// in or a ready case; for another program, the values its calls give, in order. They are used
// by every run from then on, until random values are chosen again or a program comes to the
// front whose calls give other values. While values are chosen, the bottom bar says which;
// while random, nothing of this runs.
class ValuesChoice : public QObject
{
    Q_OBJECT
public:
    ValuesChoice(Front& front, BarCorner& bar, ChosenValues& values);
    ~ValuesChoice() override;

    QAction aValues;
    void aValuesExecute(QObject* Sender);

    // The lesson's values for m[1] … m[5]; none: random ones again.
    void Choose(const std::optional<FiveValues>& values);
    // Values for the calls of random of the program in front; none: random ones again.
    void ChooseDraws(const std::optional<ChosenDraws>& chosen);
    // The lesson's dialog, and another program's, while it is open.
    ValuesDialog* Dialog() const;
    DrawsDialog* ProgramDialog() const;

private:
    class Fixed;

    void Fix(const std::optional<ChosenDraws>& chosen, const QString& note);

    Front& front_;
    BarCorner& bar_;
    ChosenValues& values_;
    QPointer<ValuesDialog> dialog_;
    QPointer<DrawsDialog> programDialog_;
    // The runs' fixed values with the bar's note of them, while there are any.
    std::unique_ptr<Fixed> fixed_;
};
