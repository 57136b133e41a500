/*
 * Implements the three staff register windows on top of the people-register window. The base keeps
 * only the kind: it hands the matching register description to PersonRegisterWindow and prints the
 * list with that kind's print settings and layout. The pastors' window adds a titular/auxiliary
 * option pair. Its choice is checked through titularRule when a pastor is entered or changed, and
 * it is written as the titular column.
 */
#include "registers/StaffRegisterWindow.h"

#include "registers/PastorTitular.h"
#include "registers/StaffRegisters.h"

#include "accounts/AccountRecords.h"
#include "church/ChurchWidgets.h"
#include "common/ErrorReport.h"
#include "common/ImageButton.h"
#include "common/WindowWidgets.h"
#include "db/Module1.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace registers {

StaffRegisterWindow::StaffRegisterWindow(StaffKind kind, QWidget *parent)
    : PersonRegisterWindow(staffRegister(kind), parent), kind_(kind)
{
}

void StaffRegisterWindow::Imprimir_Click()
{
    trapErrors(label(), QStringLiteral("Imprimir_Click"), [this](int &line) {
        line = 10;
        takeFocus(Imprimir);
        printPersonList(staffListPrint(kind_), *list, staffListLayout(kind_));
    });
}

} // namespace registers

using namespace registers;

USRCadastro_de_Pastores::USRCadastro_de_Pastores(QWidget *parent) : StaffRegisterWindow(StaffKind::Pastor, parent)
{
    // setUp runs in the most derived constructor, so any virtual call it makes reaches this
    // class's overrides, such as addOwnControls.
    setUp();
}

void USRCadastro_de_Pastores::addOwnControls(QGridLayout *grid, int row)
{
    // The frame shares CBLocal's parent and spans columns 4 and 5 of the given grid row; tab order
    // then runs from CBLocal into the two options.
    auto *frame = new QWidget(CBLocal->parentWidget());
    Option1 = optionButton(QStringLiteral("Option1"), QStringLiteral("Pastor Titular"), frame);
    Option6 = optionButton(QStringLiteral("Option6"), QStringLiteral("Pastor Auxiliar"), frame);
    titularGroup = exclusiveGroup({Option1, Option6}, this);
    auto *options = new QVBoxLayout(frame);
    options->setContentsMargins(0, 0, 0, 0);
    options->setSpacing(0);
    options->addWidget(Option1);
    options->addWidget(Option6);
    grid->addWidget(frame, row, 4, 1, 2);
    setTabOrder(CBLocal, Option1);
    setTabOrder(Option1, Option6);
}

TitularChoice USRCadastro_de_Pastores::titularChoice() const
{
    if (Option1->isChecked())
        return TitularChoice::Titular;
    // Gives None when neither option is checked, as after clearOwnControls.
    return Option6->isChecked() ? TitularChoice::Auxiliar : TitularChoice::None;
}

std::optional<qint64> USRCadastro_de_Pastores::editing() const
{
    // An enabled Cadastra is taken as the entry of a new pastor; otherwise the picked list row's
    // Codigo is the pastor being changed.
    return Cadastra->isEnabled() ? std::nullopt : pickedCodigo();
}

QList<QPair<QString, QVariant>> USRCadastro_de_Pastores::ownColumns() const
{
    // The connection is opened only around titularRule, which decides again here from the
    // congregation box's current text.
    ConnectDB();
    const TitularDecision decision =
        titularRule(GlobalConnection(), titularChoice(), CBLocal->currentText(), editing());
    FechaDB();
    QList<QPair<QString, QVariant>> columns;
    // The titular column is omitted when titularValue gives none for the decided choice.
    if (const std::optional<QString> titular = titularValue(decision.choice))
        columns.append({QStringLiteral("titular"), *titular});
    // Only a new pastor is made active; a change keeps what the pastoral fund set.
    if (!editing())
        columns.append({QStringLiteral("Ativo"), accounts::FlagSimNao::Sim});
    return columns;
}

std::optional<EntryRefusal> USRCadastro_de_Pastores::ownRefusal(const PersonRecord &record)
{
    ConnectDB();
    const TitularDecision decision = titularRule(GlobalConnection(), titularChoice(), record.congregacao, editing());
    FechaDB();
    // The rule may turn the choice into auxiliary; the option follows it even when no refusal is
    // returned.
    if (decision.choice == TitularChoice::Auxiliar)
        Option6->setChecked(true);
    if (decision.refusal.isEmpty())
        return std::nullopt;
    // The focus is on the option when the message closes.
    if (decision.focusAuxiliar)
        Option6->setFocus();
    return EntryRefusal{decision.refusal};
}

// Any titular text other than FlagSimNao::Sim, empty included, checks the auxiliary option.
void USRCadastro_de_Pastores::pickOwnColumns(const QStringList &listTexts)
{
    (listTexts.value(ColTitular) == accounts::FlagSimNao::Sim ? Option1 : Option6)->setChecked(true);
}

void USRCadastro_de_Pastores::clearOwnControls()
{
    clearOptions(titularGroup);
}

USRCadastro_de_Evangelistas::USRCadastro_de_Evangelistas(QWidget *parent)
    : StaffRegisterWindow(StaffKind::Evangelista, parent)
{
    setUp();
}

USRCadastro_de_Funcionarios::USRCadastro_de_Funcionarios(QWidget *parent)
    : StaffRegisterWindow(StaffKind::Funcionario, parent)
{
    setUp();
}
