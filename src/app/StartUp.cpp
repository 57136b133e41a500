#include "app/StartUp.h"
#include "app/ModuleLauncher.h"
#include "app/QtTranslations.h"
#include "common/ErrorReport.h"
#include "common/Platform.h"
#include "db/AppPaths.h"
#include "db/DatabaseFiles.h"
#include "db/Module1.h"

bool readyForSignIn()
{
    installQtTranslations();
    setEndingStep(closeBooksAtEnd);
    // The books are in place before the first window reads them; when they cannot be, it does not open.
    if (!trapErrors(QStringLiteral("Módulo Module1"), QStringLiteral("PreparaBanco"), [](int &line) {
            line = 10;
            readyProgramFolder(AppPaths::earlierProgramFolder(), AppPaths::deliveredTemplatePath());
        }))
        return false;
    installApplicationServices();
    return true;
}
