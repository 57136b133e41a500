/*
 * Keeps one process-wide AppServices, replaced whole by installAppServices, and forwards each call
 * to the function installed there.
 */
#include "common/AppServices.h"
#include "common/AppError.h"

namespace {
AppServices &services()
{
    static AppServices installed;
    return installed;
}
}

void installAppServices(AppServices given)
{
    services() = std::move(given);
}

void openCashBookForOpeningBalance(QWidget *parent, int &line)
{
    // An empty function means none was handed in, so this request fails loudly, while
    // announceChurchChanged skips in silence.
    if (!services().openCashBookForOpeningBalance)
        throw AppError(ErrorNumber::Unexpected, QStringLiteral("O Livro Caixa não pode ser aberto daqui."));
    services().openCashBookForOpeningBalance(parent, line);
}

void announceChurchChanged(const QString &churchName)
{
    if (services().churchChanged)
        services().churchChanged(churchName);
}
