#include <QApplication>

#include "ui/QtMessageHandler.h"
#include "ui/WindowCaption.h"
#include "ui/frame/CMainApp.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallQtMessageHandler();
    KeepCaptionsFitted();
    int result = 0;
    {
        CMainApp teloni;
        // The games and teloni.ini live in the program's own folder.
        if (teloni.InitInstance(QCoreApplication::applicationDirPath().toStdString())) result = app.exec();
        teloni.ExitInstance();
    }
    return result;
}
