#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <exception>

// The application object: an error that escapes an event handler stops at the
// event loop and is shown in a critical message box, and the program goes on.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows an error that a handler raised in the error box.
    void ShowError(const std::exception& error);

    // The box that shows the last error while it is open, else null.
    QMessageBox* ErrorBox() const { return errorBox_; }

private:
    void ShowMessage(const QString& message);

    QPointer<QMessageBox> errorBox_;
};

// Runs an event handler. An error the handler raises goes to the error box right here, at
// the handler's edge: Qt's own code is built without exception support, so an error
// unwinding through it would skip its clean-up.
template <class Handler> void RunHandler(const Handler& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        auto* application = qobject_cast<Application*>(QCoreApplication::instance());
        if (!application)
            throw;
        application->ShowError(error);
    }
}

// Connects a signal to an event handler, run as RunHandler runs it.
template <class Sender, class Signal, class Handler>
void Bind(Sender* sender, Signal signal, QObject* context, Handler handler)
{
    QObject::connect(sender, signal, context, [handler] { RunHandler(handler); });
}
