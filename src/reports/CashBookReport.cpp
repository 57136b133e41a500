// The monthly cash-book report: every entry of the period and its tithes by day, origin and account,
// in date order, the three balances with their C/D marks and the analytic block.
#include "reports/FinancialStatements.h"

#include "BuildSettings.h"
#include "cashbook/CashBookDates.h"
#include "common/Calendar.h"
#include "db/Connection.h"
#include "reports/ReportAmount.h"

#include <algorithm>

namespace {
// One printed line: either a cash-book entry as stored, or one day's tithes summed for one origin
// and account.
struct Movement {
    QString day;      // "yyyy-MM-dd"
    QString conta, historico;
    Money valor;
    QString tipo, origem;
};

// The stored day as written, a time it may carry left out; a text that is not a date raises.
QString dayOf(const QString &stored)
{
    // left(10) drops any time part, so two times on the same day give the same day text and sort
    // together.
    const std::optional<QDate> day = storedDay(stored.left(10));
    return day ? isoDate(*day) : QString();
}

QList<Movement> movementsOf(Connection &db, const QDate &from, const QDate &to)
{
    // Both queries take the same day-range parameters, so entries and tithes cover exactly the
    // same days.
    const QVariantList days = dayRangeParams(from, to);
    QList<Movement> list;
    const Rows entries = db.query(QStringLiteral("SELECT Data, conta, Historico, ") + ReportCentavos
                                      + QStringLiteral(" AS centavos, tipo, origem FROM TBCaixa WHERE ") + DayRangeCondition
                                      + QStringLiteral(" ORDER BY Data, Codigo"),
                                  days);
    for (const Row &e : entries)
        list.append({dayOf(e[QStringLiteral("Data")]), e[QStringLiteral("conta")], e[QStringLiteral("Historico")],
                     Money::fromCentavos(e.integer(QStringLiteral("centavos"))), e[QStringLiteral("tipo")],
                     e[QStringLiteral("origem")]});
    // Tithes are summed per day, origin and account, and substr drops the time so all of a day's
    // rows join one group. The account text fills both conta and historico, and every tithe line
    // is a credit "C".
    const Rows tithes = db.query(QStringLiteral("SELECT substr(Data, 1, 10) AS day, origem, conta, SUM(") + ReportCentavos
                                     + QStringLiteral(") AS centavos FROM TBDizimos WHERE ")
                                     + DayRangeCondition
                                     + QStringLiteral(" GROUP BY day, origem, conta ORDER BY day, origem, conta"),
                                 days);
    for (const Row &t : tithes)
        list.append({dayOf(t[QStringLiteral("day")]), t[QStringLiteral("conta")], t[QStringLiteral("conta")],
                     Money::fromCentavos(t.integer(QStringLiteral("centavos"))), QStringLiteral("C"),
                     t[QStringLiteral("origem")]});
    // Date order, a day's entries before its tithes.
    std::stable_sort(list.begin(), list.end(), [](const Movement &a, const Movement &b) { return a.day < b.day; });
    return list;
}

// Transfers ("DEP", "SAQ") are listed but enter none of the four totals; the texts compare exactly.
CashAnalysis analysisOf(const QList<Movement> &list)
{
    // Index 0 gathers cash (DINHEIRO) and index 1 bank (BANCO); in holds the credits and out the
    // debits.
    Money in[2], out[2];
    for (const Movement &m : list) {
        const int place = m.origem == QStringLiteral("DINHEIRO") ? 0 : m.origem == QStringLiteral("BANCO") ? 1 : -1;
        if (place < 0)
            continue;
        // A tipo other than exactly "C" or "D" is counted in neither total.
        if (m.tipo == QStringLiteral("C"))
            in[place] = balanceAfter(in[place], m.valor, {});
        else if (m.tipo == QStringLiteral("D"))
            out[place] = balanceAfter(out[place], m.valor, {});
    }
    // The order is cash in, cash out, bank in, bank out, which is the field order of CashAnalysis.
    return {in[0], out[0], in[1], out[1]};
}

// A spacer row with only an empty Conta field.
ReportRow blank()
{
    return {{QStringLiteral("Conta"), QString()}};
}

// The label is pushed right by `indent` spaces. Valor and Tipo are added only when a value is
// given, so labelled(14, "ANALÍTICO") yields just the indented heading.
ReportRow labelled(int indent, const QString &label, const QString &valor = QString(), const QString &tipo = QString())
{
    ReportRow row = {{QStringLiteral("Histórico"), QString(indent, u' ') + label}};
    if (!valor.isEmpty())
        row += {{QStringLiteral("Valor"), valor}, {QStringLiteral("Tipo"), tipo}};
    return row;
}

ReportRow balanceRow(const QString &label, const Money &amount)
{
    // Balances sit 24 spaces in, with the C or D mark that creditOrDebit gives for the amount.
    return labelled(24, label, amount.toText(), creditOrDebit(amount));
}
}

std::optional<CashBookStatement> cashBookReport(Connection &db, const StatementChurch &church,
                                                const CashBookReportRequest &r)
{
    const QList<Movement> list = movementsOf(db, r.inicio, r.final_);
    // An empty period returns before any balance is computed, and the caller then shows its
    // nothing-to-print message.
    if (list.isEmpty())
        return std::nullopt;
    CashBookStatement s;
    // The three balances come from periodFigures over the same dates, not from the listed lines.
    // The analytic block, by contrast, is summed from the lines themselves.
    s.figures = periodFigures(db, r.inicio, r.final_);
    s.analysis = analysisOf(list);

    QList<ReportRow> &rows = s.rows;
    // Besides the lines, the report has twenty fixed rows: the title, a blank, three balances,
    // three blanks, the heading, four analytic rows, a blank, the place line, three blanks and the
    // two signature rows.
    rows.reserve(list.size() + 24);
    // The title row carries the denomination, synod, presbytery, church and period together in one
    // row, the period built from the month and year texts.
    rows.append({{QStringLiteral("Nacional"), QString::fromUtf8(BuildSettings::DenominationName)},
                 {QStringLiteral("Sinodo"), church.sinodo},
                 {QStringLiteral("Presbiterio"), church.presbiterio},
                 {QStringLiteral("Igreja"), church.igreja},
                 {QStringLiteral("Periodo"), QStringLiteral("LIVRO CAIXA ") + r.mes + QStringLiteral(" DE ") + r.ano}});
    for (const Movement &m : list)
        rows.append({{QStringLiteral("Data"), m.day},
                     {QStringLiteral("Conta"), m.conta},
                     {QStringLiteral("Histórico"), m.historico},
                     {QStringLiteral("Valor"), m.valor.toText()},
                     {QStringLiteral("Tipo"), m.tipo},
                     {QStringLiteral("Origem"), m.origem}});
    rows.append(blank());
    rows.append(balanceRow(QStringLiteral("SALDO ANTERIOR"), s.figures.saldoAnterior));
    rows.append(balanceRow(QStringLiteral("RESULTADO"), s.figures.resultado));
    rows.append(balanceRow(QStringLiteral("SALDO ATUAL"), s.figures.saldoAtual));
    for (int i = 0; i < 3; ++i)
        rows.append(blank());
    rows.append(labelled(14, QStringLiteral("ANALÍTICO")));
    rows.append(labelled(14, QStringLiteral("ENTRADAS EM DINHEIRO"), s.analysis.entradasDinheiro.toText(),
                         QStringLiteral("C")));
    rows.append(labelled(14, QStringLiteral("SAÍDAS EM DINHEIRO"), s.analysis.saidasDinheiro.toText(),
                         QStringLiteral("D")));
    rows.append(labelled(14, QStringLiteral("ENTRADAS EM BANCO"), s.analysis.entradasBanco.toText(),
                         QStringLiteral("C")));
    rows.append(labelled(14, QStringLiteral("SAÍDAS EM BANCO"), s.analysis.saidasBanco.toText(), QStringLiteral("D")));
    rows.append(blank());
    // The place line ends with the period's final date in display form.
    rows.append({{QStringLiteral("Conta"), church.cidade + QStringLiteral(" (") + church.uf + QStringLiteral("), ")
                                               + displayDate(r.final_) + QStringLiteral(" .")}});
    // Three blank lines left for the treasurer to sign above the name.
    for (int i = 0; i < 3; ++i)
        rows.append(blank());
    // The treasurer's name is printed first, then the word Tesoureiro beneath it.
    rows.append({{QStringLiteral("Conta"), church.tesoureiro}});
    rows.append({{QStringLiteral("Conta"), QStringLiteral("Tesoureiro")}});
    return s;
}
