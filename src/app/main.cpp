#include "app/Application.h"
#include "app/ModuleLauncher.h"
#include "app/QtTranslations.h"
#include "app/UsrLogin.h"
#include "common/DesktopPlatform.h"
#include "common/ErrorReport.h"
#include "common/Platform.h"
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
    // The books are in place before the first window reads them; when they cannot be, it does not open.
    if (!trapErrors(QStringLiteral("Módulo Module1"), QStringLiteral("PreparaBanco"), [](int &line) {
            line = 10;
            readyProgramFolder(AppPaths::earlierProgramFolder(), AppPaths::deliveredTemplatePath());
        }))
        platform().exitProgram(1);
    installApplicationServices();
    UsrLogin login;
    login.show();
    return app.exec();
}
