/*
 * Computes the presbytery statistics in steps that callers must run in order.
 * LoadRelatoriosEstatisticas fills the 42 summed columns. deriveStatisticsTotals then sets the
 * carried balance and five totals that read those sums. statisticsRow turns everything into the
 * report row. countedItems reads each source table with one grouped query that keeps only the rows
 * some Sum wants; sumOf then filters those groups again in memory for each Sum. The cash book and
 * the tithes feed the year's sums, and the budget table feeds the next year's.
 */
#include "reports/PresbyteryStatistics.h"

#include "accounts/AccountRecords.h"
#include "cashbook/PeriodBalances.h"
#include "common/AppError.h"
#include "db/Connection.h"
#include "reports/ReportPickers.h"
#include "reports/ReportWindowState.h"
#include "tithes/TitheTenth.h"
#include "reports/ReportAmount.h"

#include <array>

namespace {

using namespace accounts;

// What a row is matched on. A tithe row has no account and no category, and its type is always a
// receipt; a cash-book row has no kind code.
enum class Filter { Tipo, Kind, Category, Account };
// Year sums read the cash book and the tithes of `ano`; NextYear sums read the budget lines of
// `anoSeguinte`.
enum class Source { Year, NextYear };

// The rows of one source that agree letter for letter on every field a sum matches, with their total.
struct Item {
    // The member order differs from the Filter order, so countedItems places each query value by
    // its Filter index.
    QString conta, tipo, classificacao, id;
    Money amount;

    // Account leaves the switch and falls through to the final return, so every path returns a
    // reference to a member.
    const QString &field(Filter f) const
    {
        switch (f) {
        case Filter::Tipo: return tipo;
        case Filter::Kind: return id;
        case Filter::Category: return classificacao;
        case Filter::Account: break;
        }
        return conta;
    }
};

struct Sum {
    QString column;
    Source source;
    Filter filter;
    // There can be more than one text: missoes counts two categories.
    QStringList texts; // an item counts when its field is exactly one of these
};

// Holds all 42 summed columns, 20 Year then 22 NextYear. This order is the order of
// summedStatisticsColumns and so of the columns in the report row. Kind sums only match tithe
// rows, because the cash book supplies a constant in place of a kind column.
const QList<Sum> &sums()
{
    namespace C = ClassificacaoConta;
    static const QList<Sum> list = {
        {QStringLiteral("receitaanual"), Source::Year, Filter::Tipo, {TipoDC::Credito}},
        {QStringLiteral("dizimos"), Source::Year, Filter::Kind, {IdConta::Dizimo}},
        {QStringLiteral("ofertas"), Source::Year, Filter::Kind, {IdConta::Oferta}},
        {QStringLiteral("ofertasmissionarias"), Source::Year, Filter::Kind, {IdConta::OfertaMissionaria}},
        {QStringLiteral("ofertasespecificas"), Source::Year, Filter::Kind, {IdConta::OfertaEspecifica}},
        {QStringLiteral("receitasfinanceiras"), Source::Year, Filter::Category, {C::ReceitasAplicacoesFinanceiras}},
        {QStringLiteral("quorl"), Source::Year, Filter::Category, {C::EmprestimosVeskQuorl}},
        {QStringLiteral("parcerias"), Source::Year, Filter::Category, {C::Parcerias}},
        {QStringLiteral("outrasreceitas"), Source::Year, Filter::Category, {C::OutrasReceitas}},
        {QStringLiteral("despesaanual"), Source::Year, Filter::Tipo, {TipoDC::Debito}},
        {QStringLiteral("patrimonio"), Source::Year, Filter::Category, {C::Patrimonio}},
        {QStringLiteral("evangelismolocal"), Source::Year, Filter::Category, {C::Evangelismo}},
        {QStringLiteral("missoes"), Source::Year, Filter::Category, {C::Missoes, C::MissoesSede}},
        {QStringLiteral("acaosocial"), Source::Year, Filter::Category, {C::AcaoSocial}},
        {QStringLiteral("sustentopastoral"), Source::Year, Filter::Category, {C::SustentoPastoral}},
        {QStringLiteral("verbapresbiterial"), Source::Year, Filter::Account, {ContaFixa::VerbaPresbiterial}},
        {QStringLiteral("dizimossupremoconcilio"), Source::Year, Filter::Account, {tithes::CouncilAccount}},
        {QStringLiteral("emprestimosquorl"), Source::Year, Filter::Category, {C::EmprestimosPagosQorl}},
        {QStringLiteral("outrasdespesas"), Source::Year, Filter::Category, {C::OutrasDespesas}},
        {QStringLiteral("causalocais"), Source::Year, Filter::Category, {C::CausasLocais}},
        {QStringLiteral("grandetotalCreditoproximo"), Source::NextYear, Filter::Tipo, {TipoDC::Credito}},
        {QStringLiteral("grandetotalDespesaproximo"), Source::NextYear, Filter::Tipo, {TipoDC::Debito}},
        {QStringLiteral("saldoanoanteriorproximo"), Source::NextYear, Filter::Account, {ContaFixa::SaldoAnoAnterior}},
        {QStringLiteral("dizimosproximo"), Source::NextYear, Filter::Kind, {IdConta::Dizimo}},
        {QStringLiteral("ofertasproximo"), Source::NextYear, Filter::Kind, {IdConta::Oferta}},
        {QStringLiteral("ofertasmissionariasproximo"), Source::NextYear, Filter::Kind, {IdConta::OfertaMissionaria}},
        {QStringLiteral("ofertasespecificasproximo"), Source::NextYear, Filter::Kind, {IdConta::OfertaEspecifica}},
        {QStringLiteral("receitasfinanceirasproximo"), Source::NextYear, Filter::Category,
         {C::ReceitasAplicacoesFinanceiras}},
        {QStringLiteral("quorlproximo"), Source::NextYear, Filter::Category, {C::EmprestimosVeskQuorl}},
        {QStringLiteral("parceriasproximo"), Source::NextYear, Filter::Category, {C::Parcerias}},
        {QStringLiteral("outrasreceitasproximo"), Source::NextYear, Filter::Category, {C::OutrasReceitas}},
        {QStringLiteral("patrimonioproximo"), Source::NextYear, Filter::Category, {C::Patrimonio}},
        {QStringLiteral("causalocaisproximo"), Source::NextYear, Filter::Category, {C::CausasLocais}},
        {QStringLiteral("evangelismolocalproximo"), Source::NextYear, Filter::Category, {C::Evangelismo}},
        // The forecast has no line for the head church's missions.
        {QStringLiteral("missoesproximo"), Source::NextYear, Filter::Category, {C::Missoes}},
        {QStringLiteral("acaosocialproximo"), Source::NextYear, Filter::Category, {C::AcaoSocial}},
        {QStringLiteral("sustentopastoralproximo"), Source::NextYear, Filter::Category, {C::SustentoPastoral}},
        // The forecast takes the presbytery's allotment by category, the year's figure by account.
        {QStringLiteral("verbapresbiterialproximo"), Source::NextYear, Filter::Category, {C::VerbaPresbiterial}},
        {QStringLiteral("dizimossupremoconcilioproximo"), Source::NextYear, Filter::Account, {tithes::CouncilAccount}},
        {QStringLiteral("emprestimosquorlproximo"), Source::NextYear, Filter::Category, {C::EmprestimosPagosQorl}},
        {QStringLiteral("outrasdespesasproximo"), Source::NextYear, Filter::Category, {C::OutrasDespesas}},
        {QStringLiteral("saldoanoseguinteproximo"), Source::NextYear, Filter::Category, {C::SaldoProximoAno}},
    };
    return list;
}

// Adds the amount and subtracts nothing, so an overflow raises through balanceAfter.
Money added(const Money &sum, const Money &amount)
{
    return balanceAfter(sum, amount, {});
}

// Subtracts b from a, for example less(1200, 900) gives 300.
Money less(const Money &a, const Money &b)
{
    return balanceAfter(a, {}, b);
}

// An item counts when its field equals one of the texts exactly, since QStringList::contains is
// case-sensitive by default. Items from the cash book and the tithes are both scanned.
Money sumOf(const QList<Item> &items, Filter filter, const QStringList &texts)
{
    Money sum;
    for (const Item &item : items)
        if (texts.contains(item.field(filter)))
            sum = added(sum, item.amount);
    return sum;
}

// How a table gives each field a sum matches: a column, or a text every row of it has.
struct Fields {
    // The expressions are indexed by Filter (Tipo, Kind, Category, Account). A quoted literal
    // stands in for a column the table lacks.
    QString table;
    std::array<QString, 4> expressions; // by Filter
};

const Fields &cashBookFields()
{
    // The cash book has no kind column, so its Kind slot is a constant literal.
    static const Fields f{QStringLiteral("TBCaixa"), {QStringLiteral("tipo"), QStringLiteral("''"),
                                                      QStringLiteral("Classificacao"), QStringLiteral("conta")}};
    return f;
}

// A tithe has no account and no category, and is always a receipt.
const Fields &titheFields()
{
    // Only ID is a real column here. The other three slots are constants that every tithe row
    // shares.
    static const Fields f{QStringLiteral("TBDizimos"),
                          {QStringLiteral("'C'"), QStringLiteral("ID"), QStringLiteral("''"), QStringLiteral("''")}};
    return f;
}

const Fields &budgetFields()
{
    // The budget table has all four fields as real columns.
    static const Fields f{QStringLiteral("TBOrcamento"), {QStringLiteral("tipo"), QStringLiteral("ID"),
                                                          QStringLiteral("Classificacao"), QStringLiteral("conta")}};
    return f;
}

// The rows of `ano` that count in one of `wanted` (only those: an amount that cannot be read fails only
// where it counts), summed in the query by the exact texts of their fields.
QList<Item> countedItems(Connection &db, const Fields &fields, const QList<Sum> &wanted, const QString &ano)
{
    QStringList selected, matched, groupedBy;
    QVariantList params = {ano};
    // Fields are selected in Filter order, so the row is read back by Filter index. Only real
    // columns go into GROUP BY, because a literal is the same in every row.
    for (int f = 0; f < 4; ++f) {
        const QString &expression = fields.expressions[f];
        selected << expression;
        const bool column = !expression.startsWith(u'\'');
        // COLLATE BINARY makes grouping and the IN tests compare letter for letter, which agrees
        // with sumOf's case-sensitive match. A case-folding collation could merge groups that
        // sumOf then keeps apart.
        if (column)
            groupedBy << expression + QStringLiteral(" COLLATE BINARY");
        QStringList marks;
        // Parameters are appended in the same order as the ? marks they answer: `ano` first, then
        // each filter's texts in Filter order.
        for (const Sum &s : wanted)
            if (int(s.filter) == f)
                for (const QString &text : s.texts) {
                    marks << QStringLiteral("?");
                    params << text;
                }
        // A filter that no wanted Sum uses adds no test. The tests are joined with OR, so a row is
        // kept if any Sum wants it.
        if (!marks.isEmpty())
            matched << QStringLiteral("%1 COLLATE BINARY IN (%2)").arg(expression, marks.join(u','));
    }
    // The arg() values fill %1 to %5 in order, so %5 takes ReportCentavos as the summed expression
    // and the sum comes back as integer centavos. With no matching rows the query returns no
    // groups and every sum stays zero.
    const QString sql = QStringLiteral("SELECT %1, SUM(%5) FROM %2 WHERE ano = ? AND (%3) GROUP BY %4")
                            .arg(selected.join(QStringLiteral(", ")), fields.table,
                                 matched.join(QStringLiteral(" OR ")), groupedBy.join(QStringLiteral(", ")),
                                 ReportCentavos);
    QList<Item> items;
    for (const Row &r : db.query(sql, params)) {
        const QList<QVariant> &v = r.values();
        // Each value is taken by its Filter index, and the fifth value is the summed centavos.
        items.append({storedText(v[int(Filter::Account)]), storedText(v[int(Filter::Tipo)]),
                      storedText(v[int(Filter::Category)]), storedText(v[int(Filter::Kind)]),
                      Money::fromCentavos(v[4].toLongLong())});
    }
    return items;
}

// Keeps the order of sums(), so countedItems lists the parameters in table order.
QList<Sum> sumsOf(Source source)
{
    QList<Sum> of;
    for (const Sum &s : sums())
        if (s.source == source)
            of << s;
    return of;
}

// Matched by index with the 20 values in statisticsRow, so both lists must keep the same order and
// length. The dataorganizacao column takes church.Data.
const QStringList IdentificationColumns = {
    QStringLiteral("sinodo"),   QStringLiteral("siglasinodo"), QStringLiteral("presbiterio"),
    QStringLiteral("siglapresbiterio"), QStringLiteral("igreja"), QStringLiteral("endereco"),
    QStringLiteral("numero"),   QStringLiteral("complemento"), QStringLiteral("bairro"),
    QStringLiteral("Cidade"),   QStringLiteral("uf"),          QStringLiteral("cep"),
    QStringLiteral("ddd"),      QStringLiteral("telefone"),    QStringLiteral("Celular"),
    QStringLiteral("Email"),    QStringLiteral("dataorganizacao"), QStringLiteral("cnpj"),
    QStringLiteral("ordem"),    QStringLiteral("hpage")};

} // namespace

const QStringList &summedStatisticsColumns()
{
    // Built once from sums() and in the same order, so report columns follow the computation
    // table.
    static const QStringList columns = [] {
        QStringList c;
        for (const Sum &s : sums())
            c << s.column;
        return c;
    }();
    return columns;
}

const QStringList &derivedStatisticsColumns()
{
    // The order is the derivation order in deriveStatisticsTotals, which is also the order the
    // columns take in the row.
    static const QStringList columns = {QStringLiteral("saldoanoanterior"),    QStringLiteral("grandetotalCredito"),
                                        QStringLiteral("saldoanoseguinte"),    QStringLiteral("grandetotalDespesa"),
                                        QStringLiteral("receitaanualproximo"), QStringLiteral("despesaanualproximo")};
    return columns;
}

DadosEstatisticas LoadRelatoriosEstatisticas(Connection &db, const QString &ano, const QString &anoSeguinte)
{
    const QList<Sum> ofYear = sumsOf(Source::Year);
    // The tithe items are appended to the cash-book items, so every Year sum sees both sources.
    // For example, receitaanual adds tithe rows through their constant tipo.
    QList<Item> year = countedItems(db, cashBookFields(), ofYear, ano);
    year += countedItems(db, titheFields(), ofYear, ano);
    const QList<Item> next = countedItems(db, budgetFields(), sumsOf(Source::NextYear), anoSeguinte);
    DadosEstatisticas d;
    for (const Sum &s : sums())
        d.amounts.insert(s.column, sumOf(s.source == Source::Year ? year : next, s.filter, s.texts));
    return d;
}

// Reads the budget of `ano` itself, not the next year. The Sum's column is left empty because the
// result is returned directly, never stored under a name.
Money budgetedOpeningBalance(Connection &db, const QString &ano)
{
    const Sum opening{{}, Source::Year, Filter::Account, {ContaFixa::SaldoAnoAnterior}};
    return sumOf(countedItems(db, budgetFields(), {opening}, ano), opening.filter, opening.texts);
}

// Each line reads values set by the lines above it, because `a` is d.amounts. Reordering the lines
// would read zeros. Example: receitaanual 1000 and a carried balance of 200 give
// grandetotalCredito 1200. With despesaanual 900, saldoanoseguinte is 300 and grandetotalDespesa
// is 900+300=1200. The two grand totals come out equal by construction.
void deriveStatisticsTotals(DadosEstatisticas &d, Money saldoanoanterior)
{
    auto &a = d.amounts;
    a[QStringLiteral("saldoanoanterior")] = saldoanoanterior;
    a[QStringLiteral("grandetotalCredito")] = added(d[QStringLiteral("receitaanual")], saldoanoanterior);
    a[QStringLiteral("saldoanoseguinte")] = less(d[QStringLiteral("grandetotalCredito")], d[QStringLiteral("despesaanual")]);
    a[QStringLiteral("grandetotalDespesa")] =
        added(d[QStringLiteral("despesaanual")], d[QStringLiteral("saldoanoseguinte")]);
    // The next year's receipts are its budgeted credit total minus the balance budgeted as carried
    // in. Its expenses, below, are the debit total minus the balance budgeted to carry out.
    a[QStringLiteral("receitaanualproximo")] =
        less(d[QStringLiteral("grandetotalCreditoproximo")], d[QStringLiteral("saldoanoanteriorproximo")]);
    a[QStringLiteral("despesaanualproximo")] =
        less(d[QStringLiteral("grandetotalDespesaproximo")], d[QStringLiteral("saldoanoseguinteproximo")]);
}

QString followingYear(const QString &ano)
{
    // A zero from yearOf is taken to mean the text is not a year, and it raises before any query
    // runs. For example, "2023" gives "2024".
    const int year = yearOf(ano);
    if (year == 0)
        throw AppError(ErrorNumber::InvalidAmount, QStringLiteral("O ano do relatório não é um ano: \"%1\".").arg(ano));
    return QString::number(year + 1);
}

QStringList statisticsWarnings(const DadosEstatisticas &d, const QString &ano, const QString &anoSeguinte)
{
    QStringList warnings;
    const Money opening = d[QStringLiteral("saldoanoanterior")];
    // Both warnings can appear. The first fires when the budget of `ano` has no carried balance,
    // or one that sums to zero.
    if (opening.isZero())
        warnings << QStringLiteral("Você precisa informar o SALDO DO ANO ANTERIOR em seu Orçamento para o ano de ") +
                        ano + QStringLiteral(".");
    const Money closing = d[QStringLiteral("saldoanoseguinte")];
    const Money planned = d[QStringLiteral("saldoanoanteriorproximo")];
    // Compares the year's derived closing balance with the opening balance budgeted for the
    // following year, and shows both amounts after "R$ ".
    if (closing != planned)
        warnings << QStringLiteral("O SALDO DO ANO ANTERIOR em seu Orçamento para o ano de ") + anoSeguinte +
                        QStringLiteral(" está diferente do SALDO FINAL do ano de ") + ano + QStringLiteral("\r\n\r\n") +
                        QStringLiteral("Saldo final em ") + ano + QStringLiteral(" - R$ ") + closing.toText() +
                        QStringLiteral("\r\n") + QStringLiteral("Valor orçado como inicial em ") + anoSeguinte +
                        QStringLiteral(" - R$ ") + planned.toText();
    return warnings;
}

ReportRow statisticsRow(const QString &ano, const DadosIgreja &church, const QString &igreja,
                        const DadosEstatisticas &d)
{
    // The `igreja` parameter takes the place of the church record's name, so the row prints the
    // name as the window holds it.
    const QStringList values = {church.sinodo,  church.siglasinodo, church.presbiterio, church.siglapresbiterio,
                                igreja,         church.endereco,    church.numero,      church.complemento,
                                church.bairro,  church.Cidade,      church.uf,          church.cep,
                                church.ddd,     church.telefone,    church.Celular,     church.Email,
                                church.Data,    church.cnpj,        church.ordem,       church.hpage};
    // The row comes to 69 columns: ano, the 20 identification columns, the 42 summed and the 6
    // derived.
    ReportRow row = {{QStringLiteral("ano"), ano}};
    for (qsizetype i = 0; i < IdentificationColumns.size(); ++i)
        row.append({IdentificationColumns[i], values[i]});
    // A column that was never set prints as zero, because DadosEstatisticas reads missing amounts
    // as zero.
    for (const QStringList *columns : {&summedStatisticsColumns(), &derivedStatisticsColumns()})
        for (const QString &column : *columns)
            row.append({column, d[column].toText()});
    return row;
}
