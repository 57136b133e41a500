#include "app/StartUp.h"
#include "app/ModuleLauncher.h"
#include "app/QtTranslations.h"
#include "common/ErrorReport.h"
#include "common/Platform.h"
#include "db/AppPaths.h"
#include "db/DatabaseFiles.h"
#include "db/Module1.h"

#include <QFileInfo>

bool readyForSignIn()
{
    installQtTranslations();
    setEndingStep(closeBooksAtEnd);
    // The books are in place before the first window reads them; when they cannot be, it does not
    // open. With the books in place, a BKP_Dados copy that could not be carried over is reported and
    // the start goes on (the next start tries it again).
    if (!trapErrors(QStringLiteral("Módulo Module1"), QStringLiteral("PreparaBanco"),
                    [](int &line) {
                        line = 10;
                        readyProgramFolder(AppPaths::earlierProgramFolder(), AppPaths::deliveredTemplatePath());
                    })
        && !QFileInfo::exists(AppPaths::databasePath()))
        return false;
    installApplicationServices();
    return true;
}
