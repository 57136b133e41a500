/*
 * Configures the shared payroll ledger window for the pastoral fund and returns it as a new
 * dialog. The configuration names one table and leaves the second empty, draws the pick-list names
 * from activePastorNames(), and writes each entry's history as "DEPÓSITO FAP " or "SAQUE FAP "
 * followed by the name.
 */
#include "payroll/USRFAP.h"

#include "accounts/AccountRecords.h"
#include "payroll/PayrollLedger.h"

using namespace payroll;

QDialog *makeUSRFAP(QWidget *parent)
{
    LedgerConfig config;
    config.windowName = QStringLiteral("USRFAP");
    config.caption = QStringLiteral("Controle de FAP");
    config.heading = QStringLiteral("CONTROLE DE FAP");
    config.sizeTwips = QSize(10275, 7740);
    config.tables = {QStringLiteral("TBFAP"), QString()};
    config.listName = QStringLiteral("LstFAP");
    config.loadAll = QStringLiteral("LoadFAP");
    config.loadOfName = QStringLiteral("LoadFAPCreditado");
    config.creditCaption = QStringLiteral("Depósito");
    config.debitCaption = QStringLiteral("Saque");
    config.messages = {QStringLiteral("Você precisa definir o Nome."), QStringLiteral("Você precisa definir o valor."),
                       QStringLiteral("Você precisa definir se o lançamento será depósito ou saque do FAP.")};
    // A credit (TipoDC::Credito) reads as a deposit; any other type reads as a withdrawal, so
    // "Maria" debited gives "SAQUE FAP Maria".
    config.history = [](const QString &tipo, const QString &nome) {
        return (tipo == accounts::TipoDC::Credito ? QStringLiteral("DEPÓSITO FAP ") : QStringLiteral("SAQUE FAP ")) + nome;
    };
    config.names = [] { return activePastorNames(); };
    return new PayrollLedgerWindow(std::move(config), parent);
}
