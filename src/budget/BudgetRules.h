#pragma once
// What the budget window decides: the account a typed name stands for, the checks of a new or
// changed line, the year's totals and their difference.
#include "common/Money.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Connection;

namespace budget {

struct OrcamentoRow;

// What a budget line copies from the chart: the account's type, class, binding, kind code and category.
struct ChartAccount {
    QString tipo;
    QString subconta;
    QString vinculo;
    QString ID;
    QString Classificacao;
};

// The account of exactly that name (the last one stored when several bear it); none for an empty or
// unknown name.
std::optional<ChartAccount> LoadContaIndividual(Connection &connection, const QString &conta);
// Every account name of the chart, in name order.
QStringList budgetAccountNames(Connection &connection);

namespace Messages {
inline const QString NoYear = QStringLiteral("Você deve informar o Ano!");
inline const QString NoAccount = QStringLiteral("Você deve informar o nome da Conta!");
inline const QString TypedAccount = QStringLiteral("Provavelmente você digitou o nome da Conta.\r\n"
                                                   "Volte para a lista de contas e selecione a conta desejada.");
inline const QString NoAmount = QStringLiteral("Você deve informar o Valor!");
inline const QString Deficit = QStringLiteral("Sua RECEITA está menor que sua DESPESA!!! Verificar.");
inline const QString TotalsDiffer = QStringLiteral("Os totais de Créditos e Débitos estão diferentes!\r\n"
                                                   "Precisará ser verificado.");
inline const QString VanishedLine = QStringLiteral("Este lançamento de orçamento não existe mais.");
// The first line of the refusal of a second amount for the same year and account.
QString alreadyPlanned(const QString &valorJaOrcado);
// The whole refusal of "Orçar": what there is, and how to change it instead.
QString alreadyPlannedOnNew(const QString &valorJaOrcado);
} // namespace Messages

// The box a refusal sends the user back to.
enum class EntryField { Year, Account, Amount };

struct Refusal {
    QString message;
    EntryField focus = EntryField::Year;
};

// What the window holds when "Orçar" or "Alterar" is pressed: the year and account as typed, the
// category the account lookup found (empty: the name is no account) and the amount box's text.
struct BudgetEntry {
    QString ano;
    QString conta;
    QString classificacao;
    QString valor;
};

// The checks of a line, in the order the user is told of them. A year is four digits; an amount
// is a money box's amount, not negative, below a billion reais, with at most two decimals.
std::optional<Refusal> checkEntry(const BudgetEntry &entry);
// The amount as it is stored ("12" gives "12,00"); only for an entry that passed checkEntry.
QString storedAmount(const QString &valor);
// A stored amount as the list shows it; a text that is no amount is shown as it is.
QString shownAmount(const QString &valor);
// A text that sorts as the amount does; a text that is no amount sorts before every amount.
QString amountSortKey(const QString &valor);

struct BudgetTotals {
    Money receitas;
    Money despesas;
    // Raises an AppError past the largest figure, as the statements' balances do.
    Money diferenca() const;
};

// Receipts ("C") and expenses ("D") of the lines; other types count in neither. A stored amount
// that is not an amount, or a total past the largest figure, raises an AppError.
BudgetTotals budgetTotals(const QList<OrcamentoRow> &lines);

} // namespace budget
