#include "Unit1.h"
#include "platform/Application.h"
#include "platform/window/WindowPlacement.h"
#include "teaching/Teaching.h"

#include <QIcon>

int main(int argc, char* argv[])
{
    Application application(argc, argv);
    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addFile(QStringLiteral(":/icon/lesson-%1.png").arg(size));
    Application::setWindowIcon(icon);

    TForm1 Form1;
    Teaching teaching(Form1);
    CentreOnDesktop(Form1);
    Form1.show();
    return Application::exec();
}
