/*
 * The holders' register window: the shared person-register window set up from holderRegister,
 * whose print button prints the listed holders as a named list.
 */
#include "registers/USRCadastro_de_Bolsistas.h"

#include "registers/HolderRules.h"
#include "registers/PersonListPrint.h"

#include "church/ChurchWidgets.h"
#include "common/ErrorReport.h"
#include "common/ImageButton.h"
#include "common/ListView.h"

namespace {

// The report table, title and column heading used by the holders' list print.
const registers::PersonListPrint HolderList{QStringLiteral("TBRelbolsistas"), QStringLiteral("RELAÇÃO DE BOLSISTAS"),
                                            QStringLiteral("BOLSISTA")};

} // namespace

USRCadastro_de_Bolsistas::USRCadastro_de_Bolsistas(QWidget *parent)
    : PersonRegisterWindow(registers::holderRegister(), parent)
{
    setUp();
}

void USRCadastro_de_Bolsistas::Imprimir_Click()
{
    // trapErrors passes in a step marker; the body sets it to 10 before working, so a raised error
    // is reported against that step.
    trapErrors(label(), QStringLiteral("Imprimir_Click"), [this](int &line) {
        line = 10;
        takeFocus(Imprimir);
        registers::printPersonList(HolderList, *list, registers::personListLayout(QStringLiteral("RELAÇÃO DE BOLSISTAS")));
    });
}
