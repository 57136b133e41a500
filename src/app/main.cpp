#include "app/Application.h"
#include "app/StartUp.h"
#include "app/UsrLogin.h"
#include "common/DesktopPlatform.h"
#include "common/Platform.h"

int main(int argc, char **argv)
{
    // The embedded browser of the payment-voucher window shares its drawing contexts with the windows.
    allowWebViewAsRoot();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Application app(argc, argv);
    Application::setApplicationName(QStringLiteral("Bressomirel"));
    if (!readyForSignIn())
        platform().exitProgram(1);
    UsrLogin login;
    login.show();
    const int code = app.exec();
    runEndingStep();
    return code;
}
