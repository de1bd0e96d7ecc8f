#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

// The application object: an error that escapes an event handler stops at the
// event loop and is shown in a critical message box, and the program goes on.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // The box that shows the last error while it is open, else null.
    QMessageBox* ErrorBox() const { return errorBox_; }

private:
    void ShowError(const QString& message);

    QPointer<QMessageBox> errorBox_;
};
