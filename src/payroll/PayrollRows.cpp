/*
 * Turns one payment's amounts into PostedRow values and writes them into the books. paymentRows
 * builds the list in a fixed order: a debit per posted earning, then the withheld tithe, then up
 * to two credit receipts whose sums come from receiptSum. appendPaymentRows sends each row to
 * tithes::appendTithe or cashbook::appendEntry according to its table. deletePaymentRows removes
 * the rows by their link text. Neither writer opens a transaction.
 */
#include "payroll/PayrollRows.h"

#include "accounts/AccountRecords.h"
#include "cashbook/CashBookEntries.h"
#include "common/AppError.h"
#include "db/Connection.h"
#include "tithes/TitheRow.h"

namespace payroll {

namespace {
const QString Caixa = QStringLiteral("TBCaixa");
const QString Dizimos = QStringLiteral("TBDizimos");

// The boxes gathered into the receipt of health plan, co-payment, tax and INSS.
constexpr std::array<Box, 4> TaxesBoxes = {Box::Saude, Box::Participacao, Box::Imposto, Box::Inss};
// The boxes gathered into the receipt of advances, loans and other deductions.
constexpr std::array<Box, 3> ExpensesBoxes = {Box::Adiantamentos, Box::Emprestimos, Box::Outros};

// A receipt gathers its group's amounts when any of them is posted; the others count in its sum.
template <std::size_t N>
std::optional<Money> receiptSum(const PaymentAmounts &amounts, const std::array<Box, N> &boxes)
{
    bool posted = false;
    Money sum;
    for (Box box : boxes) {
        // Once any box of the group is posted, every box of the group adds to the sum, including a
        // box that isPosted rejects on its own.
        posted = posted || isPosted(amounts.amount(box));
        sum += amounts.amount(box);
    }
    return posted ? std::optional<Money>(sum) : std::nullopt;
}
} // namespace

QList<PostedRow> paymentRows(const PayrollScheme &scheme, const PaymentAmounts &amounts, const QString &pessoa,
                             const QString &congregacao)
{
    using accounts::ContaPessoal;
    using namespace accounts;
    QList<PostedRow> rows;
    // The earnings are taken as the first EarningCount values of Box, and earningAccounts is
    // indexed by the same i.
    for (int i = 0; i < EarningCount; ++i) {
        const Box box = Box(i);
        if (!isPosted(amounts.amount(box)))
            continue;
        const QString conta = ContaPessoal(scheme.earningAccounts[i], pessoa);
        // The advance takes its history, class and category from the scheme's advance fields.
        // Every other earning uses its own account text as the history.
        const bool advance = box == Box::Antecipacao;
        rows.append({Caixa, conta, advance ? ContaPessoal(scheme.advanceHistory, pessoa) : conta, TipoDC::Debito,
                     amounts.amount(box),
                     ContaPessoal(advance ? scheme.advanceClass : scheme.earningsClass, congregacao),
                     advance ? scheme.advanceCategory : scheme.earningsCategory});
    }
    // The tithe row has no history and no kind. Its account and its subconta are both built from
    // the congregation, not the person.
    if (isPosted(amounts.amount(Box::Dizimos)))
        rows.append({Dizimos, ContaPessoal(StaffPrefix::DizimosConta, congregacao), QString(), QString(),
                     amounts.amount(Box::Dizimos), ContaPessoal(StaffClass::ReceitasDizimaveisPrefix, congregacao),
                     ClassificacaoConta::Dizimos});
    // Each receipt is a credit whose account, which is also its history, is the prefix followed by
    // the person's name. Its subconta is always OutrasReceitas.
    const auto receipt = [&](const QString &prefix, std::optional<Money> sum, const QString &category) {
        if (!sum)
            return;
        const QString conta = ContaPessoal(prefix, pessoa);
        rows.append({Caixa, conta, conta, TipoDC::Credito, *sum, StaffClass::OutrasReceitas, category});
    };
    receipt(StaffPrefix::RecuperacaoInssIrpfPlanoDeSaude, receiptSum(amounts, TaxesBoxes), scheme.taxesReceiptCategory);
    receipt(StaffPrefix::RecuperacaoDeDespesas, receiptSum(amounts, ExpensesBoxes), scheme.expensesReceiptCategory);
    return rows;
}

void appendPaymentRows(Connection &db, const PayrollScheme &scheme, const PaymentAmounts &amounts,
                       const PaymentPosting &posting)
{
    for (const PostedRow &row : paymentRows(scheme, amounts, posting.pessoa, posting.congregacao)) {
        // Tithe rows are recognised by their table name, and each row carries the posting's origin
        // and link.
        if (row.table == Dizimos) {
            tithes::appendTithe(db, {posting.data, posting.pessoa, posting.congregacao, row.subconta, row.conta,
                                     row.valor, accounts::IdConta::Dizimo, posting.origem, posting.registro});
            continue;
        }
        cashbook::appendEntry(db,
                              {posting.data, row.conta, row.historico, row.valor, row.tipo, row.subconta,
                               row.classificacao, posting.origem},
                              posting.registro);
    }
}

void deletePaymentRows(Connection &db, const QString &registro)
{
    // An empty link would match rows that belong to no payment.
    if (registro.isEmpty())
        throw AppError(ErrorNumber::Unexpected, QStringLiteral("Pagamento sem número de registro."));
    // Both tables are cleared inside the caller's transaction. The link column is spelt registro
    // in one table and Registro in the other.
    db.execute(QStringLiteral("DELETE FROM TBCaixa WHERE registro = ?"), {registro});
    db.execute(QStringLiteral("DELETE FROM TBDizimos WHERE Registro = ?"), {registro});
}

} // namespace payroll
