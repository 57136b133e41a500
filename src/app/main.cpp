#include "app/UsrLogin.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bressomirel"));
    UsrLogin login;
    login.show();
    return app.exec();
}
