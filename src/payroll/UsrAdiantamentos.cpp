/*
 * Configures the shared payroll ledger window for third-party advances and returns it as a new
 * dialog. Entries go to TBAdiantamentos, and the names offered are the ones registered in
 * TBCreditados, which is also the window's second table.
 */
#include "payroll/UsrAdiantamentos.h"

#include "payroll/PayrollLedger.h"

using namespace payroll;

QDialog *makeUsrAdiantamentos(QWidget *parent)
{
    LedgerConfig config;
    config.windowName = QStringLiteral("UsrAdiantamentos");
    config.caption = QStringLiteral("Adiantamentos a terceiros");
    config.heading = QStringLiteral("CONTROLE DE ADIANTAMENTOS A TERCEIROS");
    config.sizeTwips = QSize(10335, 7770);
    config.tables = {QStringLiteral("TBAdiantamentos"), QStringLiteral("TBCreditados")};
    config.listName = QStringLiteral("LstAdiantamentos");
    config.loadAll = QStringLiteral("LoadAdiantamentos");
    config.loadOfName = QStringLiteral("LoadAdiantamentosCreditado");
    config.creditCaption = QStringLiteral("Crédito");
    config.debitCaption = QStringLiteral("Débito");
    config.messages = {QStringLiteral("Você precisa definir a conta."), QStringLiteral("Você precisa definir o valor."),
                       QStringLiteral("Você precisa definir se o lançamento será a débito ou a crédito.")};
    // The list is read each time the lambda runs, so names registered since the window opened are
    // included.
    config.names = [] { return registeredNames(QStringLiteral("TBCreditados")); };
    return new PayrollLedgerWindow(std::move(config), parent);
}
