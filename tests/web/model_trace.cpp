// The reference model's run for the browser tests, which cannot link it: for the values
// given, what the window shows after Start and after each Next to the run's end, one JSON
// object a line.
//   model_trace 3,5,2,5,4
#include "LessonModel.h"
#include "platform/ControlColor.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace
{

void Print(const Look& look)
{
    int line = 0;
    for (int k = 1; k <= 18; ++k)
        if (look.lineBack[std::size_t(k - 1)] == ToQColor(clYellow))
            line = k;
    QJsonArray buttons;
    for (bool enabled : look.buttons)
        buttons.append(enabled);
    const QJsonObject state{
        {"line", line}, {"buttons", buttons}, {"screen", QJsonArray::fromStringList(look.screen)}};
    std::puts(QJsonDocument(state).toJson(QJsonDocument::Compact).constData());
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QList<int> values;
    for (const QString& value : QString::fromLocal8Bit(argc > 1 ? argv[1] : "").split(u','))
        values << value.toInt();
    if (values.size() != 5)
        return 2;
    LessonModel model(values);
    model.Click(Button::Start);
    Print(model.look());
    while (model.look().buttons[std::size_t(Button::Next)]) {
        model.Click(Button::Next);
        Print(model.look());
    }
    return 0;
}
