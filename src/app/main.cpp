#include "app/Application.h"
#include "app/ModuleLauncher.h"
#include "app/QtTranslations.h"
#include "app/UsrLogin.h"
#include "common/DesktopPlatform.h"
#include "db/AppPaths.h"
#include "db/DatabaseFiles.h"

int main(int argc, char **argv)
{
    // The embedded browser of the payment-voucher window shares its drawing contexts with the windows.
    allowWebViewAsRoot();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Application app(argc, argv);
    Application::setApplicationName(QStringLiteral("Bressomirel"));
    installQtTranslations();
    installDeliveredDatabase(AppPaths::deliveredTemplatePath());
    installApplicationServices();
    UsrLogin login;
    login.show();
    return app.exec();
}
