#include "platform/Application.h"

#include <QMessageBox>
#include <exception>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()));
    }
    return true;
}

void Application::ShowError(const QString& message)
{
    // The box runs a nested event loop; a failure behind an open box must not stack another.
    if (showingError_)
        return;
    showingError_ = true;
    QMessageBox::critical(activeWindow(), applicationDisplayName(), message);
    showingError_ = false;
}
