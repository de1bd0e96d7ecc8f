#pragma once

#include "teaching/ChosenValues.h"

#include <QAction>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

class BarCorner;
class Front;
class ValuesDialog;

// The teacher's choice of the lesson's values, on F2 at rest: five values typed in or a
// ready case, used by every run from then on, until random values are chosen again. While
// values are chosen, the bottom bar says which; while random, nothing of this runs.
class ValuesChoice : public QObject
{
    Q_OBJECT
public:
    ValuesChoice(Front& front, BarCorner& bar, ChosenValues& values);
    ~ValuesChoice() override;

    QAction aValues;
    void aValuesExecute(QObject* Sender);

    // No values: random ones again.
    void Choose(const std::optional<FiveValues>& values);
    // The dialog while it is open.
    ValuesDialog* Dialog() const;

private:
    class Fixed;

    Front& front_;
    BarCorner& bar_;
    ChosenValues& values_;
    QPointer<ValuesDialog> dialog_;
    // The runs' fixed values with the bar's note of them, while there are any.
    std::unique_ptr<Fixed> fixed_;
};
