#include "Registry/ClassRegistry.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    registerPersistentClasses();
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
