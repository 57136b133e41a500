/*
 * Checks the cash book's entry form and writes TBCaixa rows. prepareNewEntry and prepareEdit run
 * their checks in a fixed order and return the first refusal or a ready EntryRow, which the caller
 * hands to appendEntry or changeEntry; deleteRefusal likewise gates deleteEntry. Account checks
 * read TBContas through lookUpAccount, the date check reads the opening-balance date, and the
 * stipend check reads the entry's payment link in TBCaixa. Refusals from clearingRefusal make the
 * window clear its fields; the others keep them for correction.
 */
#include "cashbook/CashBookEntries.h"
#include "cashbook/CashBookBalances.h"
#include "cashbook/CashBookLists.h"
#include "cashbook/CashBookLookups.h"
#include "cashbook/TypedAmount.h"
#include "common/AppError.h"
#include "common/Calendar.h"
#include "common/MoneyBox.h"
#include "db/Connection.h"

namespace cashbook {

namespace {
using namespace EntryTexts;

// A refusal that keeps the fields, optionally sending the focus to the field at fault.
EntryRefusal refusal(const QString &message, EntryField focus = EntryField::None)
{
    return {message, focus, false};
}

// For rows this window must not touch: the fields are cleared and no field takes the focus.
EntryRefusal clearingRefusal(const QString &message)
{
    return {message, EntryField::None, true};
}

QString originText(Origin origin)
{
    // Origin::None gives an empty text; both prepare paths refuse None before rowFor is reached.
    return origin == Origin::Cash ? Cash : origin == Origin::Bank ? Bank : QString();
}

bool isTransferText(const QString &conta)
{
    // The two transfer account names; prepareEdit treats these as transfers without looking them
    // up in the chart.
    return conta == Deposits || conta == Withdrawals;
}

// The notice for an account the account box does not offer: its rows are the stipend or the tithes
// window's; an account whose flags were left empty reads as one the chart does not hold.
QString notOfferedNotice(const ChartAccount &account, const QString &unknownNotice)
{
    // The stipend flag is tested first, so an account flagged both ways gets the stipend notice.
    if (account.pastoralSupport)
        return EntryMessages::EditStipend;
    if (account.titheAccount)
        return EntryMessages::EditTithes;
    return unknownNotice;
}

// The account checks shared by "Lançar" and "Alterar"; the looked-up account when it may be posted to.
std::variant<EntryRefusal, ChartAccount> postableAccount(Connection &db, const QString &conta,
                                                         const QString &unknownNotice, EntryField focus)
{
    const std::optional<ChartAccount> account = lookUpAccount(db, conta);
    // A missing account and one with an empty category both get unknownNotice: an account without
    // a category is refused as if absent.
    if (!account || account->classificacao.isEmpty())
        return refusal(unknownNotice, focus);
    if (!account->offered)
        return refusal(notOfferedNotice(*account, unknownNotice), focus);
    return *account;
}

std::optional<Money> entryAmount(const EntryForm &form)
{
    // With ZeroAmount::Refused a zero amount gives none, the same as a text that is not an amount.
    return typedAmount(form.valor, ZeroAmount::Refused);
}

EntryRefusal amountRefusal(const EntryForm &form)
{
    return refusal(refusedAmountNotice(form.valor, EntryMessages::NoAmount), EntryField::Amount);
}

EntryRow rowFor(const EntryForm &form, const ChartAccount &account, const Money &valor)
{
    // The chart's own spelling, type, subaccount and category replace what was typed; only the
    // date, history and origin come from the form.
    return {form.data,       account.conta, form.historico, valor, account.tipo, account.subconta,
            account.classificacao, originText(form.origin)};
}

bool isStipendRow(const PickedEntry &picked)
{
    return picked.classificacao == StipendCategory;
}

// A stipend's row by its category, or any row a stipend posted (its advance and its receipts too).
bool belongsToAStipend(Connection &db, const PickedEntry &picked)
{
    // The payment-link query runs only for a row with a key that is not a stipend by category;
    // grouped tithe rows have no key and skip it.
    return isStipendRow(picked) || (picked.codigo && !paymentLinkOf(db, *picked.codigo).isEmpty());
}

bool isTitheRow(const PickedEntry &picked)
{
    // Either mark counts: a grouped tithe row from the list, or an entry in the tithe category.
    return picked.titheRow || picked.classificacao == TitheCategory;
}

QVariantList rowValues(const EntryRow &row)
{
    // The order matches the column lists of the INSERT and the UPDATE, with the year and month
    // name taken from the date; appendEntry then adds registro and changeEntry the key after these
    // ten values.
    return {isoDate(row.data),    QString::number(row.data.year()), NomeMes(row.data.month()), row.conta,
            row.historico,        row.valor.toText(),               row.tipo,                  row.subconta,
            row.classificacao,    row.origem};
}

bool allDigits(const QString &text)
{
    // An empty text is not all digits, so an empty key column reads as a tithe row.
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}
} // namespace

std::optional<ChartAccount> lookUpAccount(Connection &db, const QString &conta)
{
    // With ORDER BY Codigo and the last row taken, the highest key wins when several accounts
    // share the name.
    const Rows found = db.query(QStringLiteral("SELECT conta, tipo, subconta, Classificacao, Pastor, dizimos, ")
                                    + OfferedAccountCondition
                                    + QStringLiteral(" AS offered FROM TBContas WHERE conta = ? ORDER BY Codigo"),
                                {conta});
    if (found.isEmpty())
        return std::nullopt;
    const Row &last = found.last();
    ChartAccount account;
    account.conta = last[QStringLiteral("conta")];
    account.tipo = last[QStringLiteral("tipo")];
    account.subconta = last[QStringLiteral("subconta")];
    account.classificacao = last[QStringLiteral("Classificacao")];
    // The SQL condition yields 1 when the account box offers the account; any other value reads as
    // false.
    account.offered = last.integer(QStringLiteral("offered")) == 1;
    // The category or the flag marks it; the flag text must be exactly "SIM".
    account.pastoralSupport = account.classificacao == StipendCategory || last[QStringLiteral("Pastor")] == u"SIM";
    account.titheAccount = account.classificacao == TitheCategory || last[QStringLiteral("dizimos")] == u"SIM";
    return account;
}

std::optional<EntryRefusal> beforeOpeningRefusal(Connection &db, const QDate &day)
{
    const std::optional<QDate> opening = openingBalanceDate(db);
    // No opening date means no limit, and the opening day itself passes: opening 01/03 accepts
    // 01/03 and refuses 28/02.
    if (!opening || day >= *opening)
        return std::nullopt;
    return refusal(EntryMessages::BeforeOpening.arg(opening->toString(QStringLiteral("dd/MM/yyyy"))),
                   EntryField::Date);
}

std::variant<EntryRefusal, EntryRow> prepareNewEntry(Connection &db, const EntryForm &form)
{
    // The check order decides which notice shows first: account, then amount, origin and date.
    if (form.conta.isEmpty())
        return refusal(EntryMessages::NoAccount);
    const auto account = postableAccount(db, form.conta, EntryMessages::TypedAccount, EntryField::Account);
    if (const auto *refused = std::get_if<EntryRefusal>(&account))
        return *refused;
    const std::optional<Money> valor = entryAmount(form);
    if (!valor)
        return amountRefusal(form);
    if (form.origin == Origin::None)
        return refusal(EntryMessages::NoOrigin);
    if (auto refused = beforeOpeningRefusal(db, form.data))
        return *refused;
    return rowFor(form, std::get<ChartAccount>(account), *valor);
}

EntryRow transferRow(Transfer transfer, const QDate &day, const QString &historico, const Money &valor)
{
    const bool deposit = transfer == Transfer::Deposit;
    // The origin is fixed by the direction, and subconta and classificacao stay empty, the pairing
    // the balances count as a move.
    return {day,      deposit ? Deposits : Withdrawals, historico, valor, deposit ? DepositType : WithdrawalType,
            QString(), QString(),                        deposit ? Cash : Bank};
}

PickedEntry pickedEntry(const QStringList &rowTexts)
{
    PickedEntry picked;
    // value() gives an empty text for a row with too few columns, which then reads as a tithe row.
    const QString key = rowTexts.value(CaixaColumn::Codigo);
    // A row of grouped tithes holds its day where an entry holds its key.
    picked.titheRow = rowTexts.value(CaixaColumn::Dizimos) == u"SIM" || !allDigits(key);
    if (!picked.titheRow)
        picked.codigo = key.toLongLong();
    picked.classificacao = rowTexts.value(CaixaColumn::Classificacao);
    return picked;
}

std::optional<QString> pickNotice(const PickedEntry &picked)
{
    // Only the category counts here, not the payment link or the tithe mark; the notice informs
    // while the fields are still filled.
    if (isStipendRow(picked))
        return EntryMessages::EditStipend;
    if (picked.classificacao == TitheCategory)
        return EntryMessages::EditTithes;
    return std::nullopt;
}

QString paymentLinkOf(Connection &db, qint64 codigo)
{
    return db.scalar(QStringLiteral("SELECT registro FROM TBCaixa WHERE Codigo = ?"), {codigo}).toString();
}

std::variant<EntryRefusal, EntryRow> prepareEdit(Connection &db, const PickedEntry &picked, const EntryForm &form)
{
    // The stipend test comes first, so a stipend row gets the stipend notice; a row without a key
    // falls to the tithe notice.
    if (belongsToAStipend(db, picked))
        return clearingRefusal(EntryMessages::EditStipend);
    if (isTitheRow(picked) || !picked.codigo)
        return clearingRefusal(EntryMessages::EditTithes);
    // Read once before branching; a transfer skips the chart lookup and the origin check because
    // transferRow sets its origin.
    const std::optional<Money> valor = entryAmount(form);
    if (isTransferText(form.conta)) {
        if (!valor)
            return amountRefusal(form);
        if (auto refused = beforeOpeningRefusal(db, form.data))
            return *refused;
        return transferRow(form.conta == Deposits ? Transfer::Deposit : Transfer::Withdrawal, form.data,
                           form.historico, *valor);
    }
    // The account path mirrors prepareNewEntry, with the edit wording of the typed-account notice.
    const auto account = postableAccount(db, form.conta, EntryMessages::TypedAccountOnEdit, EntryField::Account);
    if (const auto *refused = std::get_if<EntryRefusal>(&account))
        return *refused;
    if (!valor)
        return amountRefusal(form);
    if (form.origin == Origin::None)
        return refusal(EntryMessages::NoOrigin);
    if (auto refused = beforeOpeningRefusal(db, form.data))
        return *refused;
    return rowFor(form, std::get<ChartAccount>(account), *valor);
}

std::optional<EntryRefusal> deleteRefusal(Connection &db, const PickedEntry &picked)
{
    // Same order and notices as prepareEdit, in their deletion wording.
    if (belongsToAStipend(db, picked))
        return clearingRefusal(EntryMessages::DeleteStipend);
    if (isTitheRow(picked) || !picked.codigo)
        return clearingRefusal(EntryMessages::DeleteTithes);
    return std::nullopt;
}

qint64 appendEntry(Connection &db, const EntryRow &row, const QString &registro)
{
    QVariantList values = rowValues(row);
    // An empty registro is stored as NULL rather than an empty text.
    values << (registro.isEmpty() ? QVariant() : QVariant(registro));
    db.execute(QStringLiteral("INSERT INTO TBCaixa (Data, ano, mes, conta, Historico, valor, tipo, subconta, "
                              "Classificacao, origem, registro) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               values);
    return db.lastInsertId();
}

void changeEntry(Connection &db, qint64 codigo, const EntryRow &row)
{
    QVariantList values = rowValues(row);
    // The key is bound last for WHERE Codigo = ?; registro is not in the SET list, so it stays as
    // it was.
    values << codigo;
    const int changed = db.execute(QStringLiteral("UPDATE TBCaixa SET Data = ?, ano = ?, mes = ?, conta = ?, "
                                                  "Historico = ?, valor = ?, tipo = ?, subconta = ?, "
                                                  "Classificacao = ?, origem = ? WHERE Codigo = ?"),
                                   values);
    // Exactly one row must change; zero means no entry has the key.
    if (changed != 1)
        throw AppError(ErrorNumber::NoRowChanged,
                       QStringLiteral("O lançamento %1 não foi encontrado no Livro Caixa.").arg(codigo));
}

void deleteEntry(Connection &db, qint64 codigo)
{
    // Exactly one row must go; zero means no entry has the key.
    if (db.execute(QStringLiteral("DELETE FROM TBCaixa WHERE Codigo = ?"), {codigo}) != 1)
        throw AppError(ErrorNumber::NoRowChanged,
                       QStringLiteral("O lançamento %1 não foi encontrado no Livro Caixa.").arg(codigo));
}

} // namespace cashbook
