#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Teloni Varnu Pbem");
    window.showMaximized();
    return app.exec();
}
