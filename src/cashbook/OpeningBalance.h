#pragma once
// The opening balance (the one TBSaldoInicial row) as the first-run panel and the adjustment panel
// write it, and the full reset that starts the book again.
#include "common/Money.h"

#include <QDate>
#include <QString>

class Connection;

namespace cashbook {

namespace OpeningTexts {
inline const QString Missing = QStringLiteral("Você precisa lançar o saldo inicial do Caixa.\r\n"
                                              "A data deverá ser pelo menos um dia antes do início dos trabalhos.");
inline const QString DateNotice = QStringLiteral("Atenção! A Data deve ser um dia anterior ao início dos lançamentos "
                                                 "no Livro Caixa e/ou Dízimos. (instalação do programa)");
inline const QString NoWay = QStringLiteral("Você precisa definir a forma de alteração.");
inline const QString NoAmount = QStringLiteral("Você precisa definir o valor do saldo inicial, mesmo que seja R$ 0,00.");
inline const QString ResetQuestion = QStringLiteral("Este procedimento excluirá todos os valores lançados no Caixa, no "
                                                    "Orçamento e em Dízimos.\r\nDeseja continuar?");
inline const QString ResetDone = QStringLiteral("Saldo inicial alterado e valores lançados deletados com sucesso.");
inline const QString Changed = QStringLiteral("Saldo inicial alterado com sucesso.");
} // namespace OpeningTexts

// The total is stored as given, never derived from the parts: the balances count from it alone.
struct OpeningBalance {
    Money total;
    Money cash;
    Money bank;
    QDate date;
};

// Writes the opening balance over every TBSaldoInicial row; raises when the table has no row.
void saveOpeningBalance(Connection &db, const OpeningBalance &opening);
// In one transaction: the new opening balance, then every row of TBCaixa, TBDizimos, TBSustento and
// TBOrcamento deleted; the payment counter, the ledgers, the registers and the chart stay. A failure
// leaves everything as it was.
void restartBook(Connection &db, const OpeningBalance &opening);

} // namespace cashbook
