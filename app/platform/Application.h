#pragma once

#include <QApplication>

// The application object: an error that escapes an event handler stops at the
// event loop, is shown in a critical message box, and the loop goes on.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void ShowError(const QString& message);

    bool showingError_ = false;
};
