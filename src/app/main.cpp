#include "app/Application.h"
#include "app/UsrLogin.h"

int main(int argc, char **argv)
{
    Application app(argc, argv);
    Application::setApplicationName(QStringLiteral("Bressomirel"));
    UsrLogin login;
    login.show();
    return app.exec();
}
