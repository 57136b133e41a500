/*
 * The tithers' register window, whose print button reloads the chosen congregation's tithers and
 * fills the blank collection sheet with them.
 */
#include "registers/USRCadastro_de_Dizimistas.h"

#include "registers/TitherRules.h"
#include "registers/TitherSheet.h"

#include "church/ChurchWidgets.h"
#include "common/ErrorReport.h"
#include "common/ImageButton.h"
#include "common/ListView.h"
#include "common/Platform.h"
#include "common/report/ChurchHeading.h"

#include <QComboBox>

USRCadastro_de_Dizimistas::USRCadastro_de_Dizimistas(QWidget *parent)
    : PersonRegisterWindow(registers::titherRegister(), parent)
{
    setUp();
}

void USRCadastro_de_Dizimistas::Imprimir_Click()
{
    // line is raised to 10, 20, 30 and 40 as the steps pass, so a raised error names the last step
    // reached.
    trapErrors(label(), QStringLiteral("Imprimir_Click"), [this](int &line) {
        line = 10;
        takeFocus(Imprimir);
        const ChurchHeading heading = ChurchHeading::read();
        line = 20;
        // An empty list ends with a message before the congregation is checked.
        if (list->rowCount() == 0) {
            showMessage(QStringLiteral("Não há relatório na lista."), MsgIcon::Critical);
            return;
        }
        const QString congregacao = CBLocal->currentText();
        // A blank or spaces-only congregation is refused, and focus goes back to the congregation
        // box.
        if (congregacao.trimmed().isEmpty()) {
            showMessage(QStringLiteral("Você precisa definir a Congregação."), MsgIcon::Critical);
            CBLocal->setFocus();
            return;
        }
        line = 30;
        // The list is reloaded with only this congregation's tithers, and the sheet takes their
        // names in list order. The window keeps showing this filtered list after printing.
        LoadOfCongregation(congregacao);
        QStringList tithers;
        for (int i = 0; i < list->rowCount(); ++i)
            tithers << list->rowTexts(i).value(registers::ColNome);
        line = 40;
        ReportFillAndShow(QStringLiteral("TBRelDizimistas"), registers::titherSheetRows(heading, congregacao, tithers),
                          registers::DRDizimistas());
    });
}
