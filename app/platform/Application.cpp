#include "platform/Application.h"

#include <QMessageBox>
#include <exception>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

Application::~Application()
{
    delete errorBox_;
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowError(error);
    }
    return true;
}

// The box does not block its window: the run goes on behind it, and closing the window
// still ends the program. One box at a time: a failure behind an open box only brings
// that box to the front, so boxes cannot pile up.
void Application::ShowError(const std::exception& error)
{
    const QString message = QString::fromUtf8(error.what());
    if (errorBox_) {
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
