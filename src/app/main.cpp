#include "app/Application.h"
#include "app/UsrLogin.h"

int main(int argc, char **argv)
{
    // The embedded browser of the payment-voucher window shares its drawing contexts with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Application app(argc, argv);
    Application::setApplicationName(QStringLiteral("Bressomirel"));
    UsrLogin login;
    login.show();
    return app.exec();
}
