#include "app/Application.h"
#include "app/QtTranslations.h"
#include "app/UsrLogin.h"
#include "db/AppPaths.h"
#include "db/DatabaseFiles.h"

int main(int argc, char **argv)
{
    Application app(argc, argv);
    Application::setApplicationName(QStringLiteral("Bressomirel"));
    installQtTranslations();
    installDeliveredDatabase(AppPaths::deliveredTemplatePath());
    UsrLogin login;
    login.show();
    return app.exec();
}
