#include "platform/Application.h"
#include "platform/window/WindowAccessible.h"

#include <QMessageBox>
#include <exception>

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    PresentWindowsAsFrames();
}

Application::~Application()
{
    delete errorBox_;
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // No window opens inside the dispatch of an event: the box follows from the loop.
        QMetaObject::invokeMethod(
            this, [this, message = QString::fromUtf8(error.what())] { ShowMessage(message); },
            Qt::QueuedConnection);
    }
    return true;
}

void Application::ShowError(const std::exception& error)
{
    ShowMessage(QString::fromUtf8(error.what()));
}

// The box does not block its window: the run goes on behind it, and closing the window
// still ends the program. One box at a time, so boxes cannot pile up: a failure behind an
// open box shows its message in that box and brings it to the front.
void Application::ShowMessage(const QString& message)
{
    if (errorBox_) {
        errorBox_->setText(message);
        errorBox_->raise();
        return;
    }
    errorBox_ = new QMessageBox(QMessageBox::Critical, applicationDisplayName(), message,
                                QMessageBox::Ok, activeWindow());
    errorBox_->setWindowModality(Qt::NonModal);
    errorBox_->setAttribute(Qt::WA_DeleteOnClose);
    errorBox_->setAttribute(Qt::WA_QuitOnClose, false);
    errorBox_->show();
}
