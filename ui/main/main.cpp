#include <QApplication>
#include <QMainWindow>

#include "ui/QtMessageHandler.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallQtMessageHandler();
    QMainWindow window;
    window.setWindowTitle("Teloni Varnu Pbem");
    window.showMaximized();
    return app.exec();
}
