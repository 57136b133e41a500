/*
 * Validates and normalises budget entries and totals a year's budget. checkEntry tests the year,
 * account, classification and amount in that order and returns the first failure together with the
 * field to focus. Amounts pass through plannedAmount for checking and storing, shownAmount for
 * display, and amountSortKey for text-sorted columns. LoadContaIndividual supplies an account's
 * type, binding and classification, and budgetTotals sums stored lines by tipo.
 */
#include "budget/BudgetRules.h"

#include "accounts/AccountRecords.h"
#include "budget/BudgetRecords.h"
#include "cashbook/PeriodBalances.h"
#include "common/MoneyBox.h"
#include "db/Connection.h"

namespace budget {

namespace {

// The money box lets a slip of the keyboard run past a billion reais (a digit more turns
// 123.456.789,01 into 1.234.567.890,12); no line of a church's budget is that large.
constexpr Money LargestPlannedAmount = Money::fromCentavos(99'999'999'999);

// Exactly four ASCII digits; signs, spaces and other scripts' digits fail, while "0000" passes.
bool isFourDigitYear(const QString &ano)
{
    if (ano.size() != 4)
        return false;
    for (const QChar c : ano)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Example: "12,345" has three digits after the comma and is refused, "12,3" goes on to boxAmount,
// and text without a comma skips this check.
std::optional<Money> plannedAmount(const QString &valor)
{
    const qsizetype comma = valor.indexOf(u',');
    // A third decimal is a slip of the keyboard, not a fraction of a centavo to round away.
    if (comma >= 0 && valor.size() - comma - 1 > 2)
        return std::nullopt;
    const std::optional<Money> amount = boxAmount(valor);
    if (!amount || amount->isNegative() || !withinLargest(*amount, LargestPlannedAmount))
        return std::nullopt;
    return amount;
}

} // namespace

QString Messages::alreadyPlanned(const QString &valorJaOrcado)
{
    return QStringLiteral("Já existe um valor orçado de R$ ") + valorJaOrcado + QStringLiteral(" para esta Conta.");
}

QString Messages::alreadyPlannedOnNew(const QString &valorJaOrcado)
{
    // The first sentence comes from alreadyPlanned, and the CRLF-separated lines add how to change
    // the planned amount instead.
    return alreadyPlanned(valorJaOrcado)
           + QStringLiteral("\r\nVocê não pode fazer um novo lançamento, mas poderá alterar o valor orçado."
                            "\r\nSelecione o valor já orçado e utilize-se do botão alterar");
}

std::optional<ChartAccount> LoadContaIndividual(Connection &connection, const QString &conta)
{
    if (conta.isEmpty())
        return std::nullopt;
    const QList<accounts::ContaRow> found = accounts::accountsNamedExactly(connection, conta);
    if (found.isEmpty())
        return std::nullopt;
    // When several accounts share the exact name, the last one returned supplies the data; a
    // missing ID becomes an empty string.
    const accounts::ContaRow &account = found.last();
    return ChartAccount{account.tipo, account.subconta, account.vinculo, account.ID.value_or(QString()),
                        account.Classificacao};
}

QStringList budgetAccountNames(Connection &connection)
{
    QStringList names;
    for (const Row &row : connection.query(QStringLiteral("SELECT conta FROM TBContas ORDER BY conta, Codigo")))
        names << row[QStringLiteral("conta")];
    return names;
}

// Only the first failure is reported, so a bad year hides a bad amount until the year is
// corrected.
std::optional<Refusal> checkEntry(const BudgetEntry &entry)
{
    if (!isFourDigitYear(entry.ano))
        return Refusal{Messages::NoYear, EntryField::Year};
    if (entry.conta.isEmpty())
        return Refusal{Messages::NoAccount, EntryField::Account};
    if (entry.classificacao.isEmpty())
        return Refusal{Messages::TypedAccount, EntryField::Account};
    if (!plannedAmount(entry.valor))
        return Refusal{refusedAmountNotice(entry.valor, Messages::NoAmount, LargestPlannedAmount), EntryField::Amount};
    return std::nullopt;
}

QString storedAmount(const QString &valor)
{
    // Text that plannedAmount refuses is stored as the text of a default Money, never as typed.
    return plannedAmount(valor).value_or(Money()).toText();
}

QString shownAmount(const QString &valor)
{
    const std::optional<Money> amount = Money::parse(valor);
    // Text that does not parse is shown as typed instead of being dropped.
    return amount ? amount->toText() : valor;
}

QString amountSortKey(const QString &valor)
{
    const std::optional<Money> amount = Money::parse(valor);
    if (!amount)
        return QString();
    // Flipping the sign bit turns the signed order into the order of the unsigned digits.
    const quint64 key = quint64(amount->centavos()) ^ (quint64(1) << 63);
    // Padding to 20 digits, the width of the largest quint64, makes text order match number order.
    // Example: -1 centavo gives 09223372036854775807 and 0 gives 09223372036854775808; text that
    // does not parse gives an empty key, which sorts first.
    return QStringLiteral("%1").arg(key, 20, 10, QLatin1Char('0'));
}

Money BudgetTotals::diferenca() const
{
    return balanceAfter({}, receitas, despesas);
}

BudgetTotals budgetTotals(const QList<OrcamentoRow> &lines)
{
    BudgetTotals totals;
    for (const OrcamentoRow &line : lines) {
        // Lines whose tipo is neither credit nor debit count in neither total.
        if (line.tipo == accounts::TipoDC::Credito)
            totals.receitas = balanceAfter(totals.receitas, Money::fromText(line.valor), {});
        else if (line.tipo == accounts::TipoDC::Debito)
            totals.despesas = balanceAfter(totals.despesas, Money::fromText(line.valor), {});
    }
    return totals;
}

} // namespace budget
