#pragma once
// The cash book's own entries (TBCaixa): the account lookup, the checks of "Lançar" and "Alterar"
// with the row each writes, the notices that leave the stipend and tithe rows to their own windows,
// and the writes (append, change in place, delete by key). Every function works on an open connection.
#include "common/Money.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include "accounts/AccountRecords.h"

#include <optional>
#include <variant>

class Connection;

namespace cashbook {

namespace EntryTexts {
inline const QString Cash = QStringLiteral("DINHEIRO");
inline const QString Bank = QStringLiteral("BANCO");
inline const QString Deposits = QStringLiteral("DEPÓSITOS");
inline const QString Withdrawals = QStringLiteral("SAQUES DO BANCO");
inline const QString DepositType = QStringLiteral("DEP");
inline const QString WithdrawalType = QStringLiteral("SAQ");
inline const QString &StipendCategory = accounts::ClassificacaoConta::SustentoPastoral;
inline const QString &TitheCategory = accounts::ClassificacaoConta::Dizimos;
} // namespace EntryTexts

namespace EntryMessages {
inline const QString NoAccount = QStringLiteral("Você precisa definir a conta.");
inline const QString TypedAccount = QStringLiteral("Provavelmente você digitou o nome da Conta.\r\n"
                                                   "Volte para a lista de contas e SELECIONE a conta desejada.");
inline const QString TypedAccountOnEdit = QStringLiteral("Provavelmente você digitou o nome da Conta.\r\n"
                                                         "Volte para a lista de contas e selecione a conta desejada.");
inline const QString NoAmount = QStringLiteral("Você precisa definir o valor.");
inline const QString NoOrigin = QStringLiteral("Você precisa definir se o Valor é em Dinheiro ou Recurso do Banco.");
inline const QString Recorded = QStringLiteral("Valor lançado com sucesso.");
inline const QString Changed = QStringLiteral("Lançamento alterado com sucesso.");
inline const QString Deleted = QStringLiteral("Lançamento excluído com sucesso.");
inline const QString ConfirmDelete = QStringLiteral("Confirma exclusão?");
inline const QString EditStipend = QStringLiteral(
    " ATENÇÃO!! Para editar lançamentos de Sustento Pastoral clique no botão SUSTENTO PASTORAL.");
inline const QString DeleteStipend = QStringLiteral(
    " ATENÇÃO!! Para excluir lançamentos de Sustento Pastoral clique no botão SUSTENTO PASTORAL.");
inline const QString EditTithes = QStringLiteral(" ATENÇÃO!! Para editar lançamentos de DÍZIMOS E OFERTAS utilize o\r\n"
                                                 "Módulo LANÇAMENTO DE DÍZIMOS.");
inline const QString DeleteTithes = QStringLiteral(" ATENÇÃO!! Para excluir lançamentos de DÍZIMOS E OFERTAS utilize o\r\n"
                                                   "Módulo LANÇAMENTO DE DÍZIMOS.");
inline const QString StipendHint = QStringLiteral("Use o botão/formulário SUSTENTO PASTORAL");
// %1: the opening-balance date.
inline const QString BeforeOpening = QStringLiteral("A data do lançamento é anterior à data do saldo inicial (%1).\r\n"
                                                    "Escolha uma data a partir de %1.");
} // namespace EntryMessages

// An account of the chart as an entry copies it.
struct ChartAccount {
    QString conta; // the chart's own spelling of the name
    QString tipo;
    QString subconta;
    QString classificacao;
    bool offered = false;          // the account boxes offer it
    bool pastoralSupport = false;  // category "SUSTENTO PASTORAL" or owner flag "SIM"
    bool titheAccount = false;     // category "DIZIMOS" or tithe flag "SIM"
};

// The last account of that name in stored order (names compared with the names collation); none when
// the chart has no account of that name.
std::optional<ChartAccount> lookUpAccount(Connection &db, const QString &conta);

enum class Origin { None, Cash, Bank };

// What the entry fields hold when "Lançar" or "Alterar" is pressed.
struct EntryForm {
    QDate data;        // the selected date
    QString conta;     // the account box's text
    QString historico;
    QString valor;     // the amount box's text
    Origin origin = Origin::None;
};

// A TBCaixa row as written; the year and the month name follow the date.
struct EntryRow {
    QDate data;
    QString conta;
    QString historico;
    Money valor;
    QString tipo;
    QString subconta;
    QString classificacao;
    QString origem;
};

enum class Transfer { Deposit, Withdrawal };
// A move between cash and bank: "DEP" on "DEPÓSITOS" leaving "DINHEIRO", or "SAQ" on "SAQUES DO BANCO"
// leaving "BANCO"; no accounting class and no category. The balances count a move only in this pairing.
EntryRow transferRow(Transfer transfer, const QDate &day, const QString &historico, const Money &valor);

enum class EntryField { None, Account, Amount, Date };

// A check that failed: the notice shown, where the focus goes, and whether the fields are cleared
// ("limpar") or kept for the treasurer to mend.
struct EntryRefusal {
    QString message;
    EntryField focus = EntryField::None;
    bool clearsFields = false;
};

// A movement dated before the opening-balance date would sit outside every balance, which counts
// from that date on: the refusal for such a day; none from the opening date on or without an opening date.
std::optional<EntryRefusal> beforeOpeningRefusal(Connection &db, const QDate &day);

// "Lançar": an account chosen; the account in the chart, with a category, and one the account box
// offers; an amount above zero; cash or bank chosen; a day from the opening date on. When every
// check passes, the row to append.
std::variant<EntryRefusal, EntryRow> prepareNewEntry(Connection &db, const EntryForm &form);

// The list row the treasurer picked, as far as the changes and the deletion need it.
struct PickedEntry {
    std::optional<qint64> codigo; // the entry's key; none for a row of grouped tithes
    bool titheRow = false;
    QString classificacao;        // the row's category
};
PickedEntry pickedEntry(const QStringList &rowTexts);

// The notice a pick shows for a stipend or tithe-account row; the fields are filled all the same.
std::optional<QString> pickNotice(const PickedEntry &picked);
// The payment link (registro) of the entry of that key: a stipend payment's number on the rows it
// posted, which only the stipend window changes; empty for the cash book's own entries and a row gone.
QString paymentLinkOf(Connection &db, qint64 codigo);

// "Alterar": the picked row is the cash book's to change (stipend rows, by category or by payment
// link, tithe-account and tithe rows are refused and the fields cleared); the typed account is in the chart and one the account box
// offers, or one of the two transfer texts; an amount above zero; cash or bank chosen, except for a
// transfer, whose origin is its pairing ("DEP" leaves "DINHEIRO", "SAQ" leaves "BANCO"); a day from
// the opening date on.
std::variant<EntryRefusal, EntryRow> prepareEdit(Connection &db, const PickedEntry &picked, const EntryForm &form);
// "Excluir": the refusal for stipend rows (by category or by payment link), tithe-account and tithe
// rows; none when the row may be deleted.
std::optional<EntryRefusal> deleteRefusal(Connection &db, const PickedEntry &picked);

// Appends the row and returns its key. `registro` is the payment link of a row a payroll payment
// posts; the cash book's own entries leave it empty (NULL).
qint64 appendEntry(Connection &db, const EntryRow &row, const QString &registro = {});
// Writes the row over the entry of that key, in one statement: the key and the payment link
// (registro) stay. Raises when no entry has the key.
void changeEntry(Connection &db, qint64 codigo, const EntryRow &row);
// Deletes the entry of that key; raises when no entry has it.
void deleteEntry(Connection &db, qint64 codigo);

} // namespace cashbook
