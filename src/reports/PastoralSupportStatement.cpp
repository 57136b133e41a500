/*
 * Sums one pastor's stipend payments for one month and lays the sums out as the lines of the
 * statement. LoadSustentoPastoral runs a single query for the month, year and pastor and folds
 * each of the 19 amount columns into one Money per column. supportStatementRows then looks those
 * sums up by column name, so the names in supportAmountColumns and in the earnings and deductions
 * tables must agree letter for letter.
 */
#include "reports/PastoralSupportStatement.h"

#include "cashbook/PeriodBalances.h"
#include "common/report/ChurchHeading.h"
#include "db/Connection.h"

namespace {

// Pads on the left with spaces, which is how the statement indents. For example, indented(15,
// "INSS") gives fifteen spaces followed by "INSS".
QString indented(int blanks, const QString &text)
{
    return QString(blanks, QLatin1Char(' ')) + text;
}

// A line with only the Nome value, used for headings, titles and blank lines.
ReportRow line(const QString &nome)
{
    return {{QStringLiteral("Nome"), nome}};
}

ReportRow line(const QString &nome, const QString &valor)
{
    return {{QStringLiteral("Nome"), nome}, {QStringLiteral("valor"), valor}};
}

// Pairs a printed label with the TBSustento column whose sum it shows.
struct AmountLine {
    const char *label;
    const char *column;
};

} // namespace

const QStringList &supportAmountColumns()
{
    static const QStringList columns = {
        QStringLiteral("congruas"),     QStringLiteral("FAP"),         QStringLiteral("Combustivel"),
        QStringLiteral("AbonoPastor"),  QStringLiteral("AdicionalFerias"), QStringLiteral("Moradia"),
        QStringLiteral("AguaLuz"),      QStringLiteral("INSS"),        QStringLiteral("IRPF"),
        QStringLiteral("Adiantamentos"), QStringLiteral("PlanoSaude"), QStringLiteral("Participacao"),
        QStringLiteral("dizimos"),      QStringLiteral("Emprestimos"), QStringLiteral("OutrasVerbas"),
        QStringLiteral("bruto"),        QStringLiteral("Descontos"),   QStringLiteral("Liquido"),
        QStringLiteral("Outros")};
    return columns;
}

SustentoPastoral LoadSustentoPastoral(Connection &db, const QString &pastor, const QString &ano, const QString &mes)
{
    const Rows rows = db.query(QStringLiteral("SELECT * FROM TBSustento WHERE mes = ? AND ano = ? AND Pastor = ? "
                                              "ORDER BY Codigo"),
                               {mes, ano, pastor});
    SustentoPastoral s;
    // Counts every matching row, so the caller can tell "no payments" (zero) apart from payments
    // whose amounts sum to zero.
    s.payments = rows.size();
    for (const QString &column : supportAmountColumns()) {
        Money sum;
        for (const Row &r : rows)
            sum = balanceAfter(sum, Money::fromText(r[column]), {});
        s.sums.insert(column, sum);
    }
    return s;
}

QList<ReportRow> supportStatementRows(const ChurchHeading &church, const SupportTitle &title,
                                      const SustentoPastoral &sums)
{
    // Lines print in this table's order, not the summing order. The "bruto" total is read from its
    // own column rather than added up from these lines.
    static const AmountLine earnings[] = {
        {"CÔNGRUAS PASTORAIS", "congruas"},
        {"AUXÍLIO COMBUSTÍVEL", "Combustivel"},
        {"FUNDO DE AMPARO PASTORAL - FAP", "FAP"},
        {"ABONO DIA DO PASTOR", "AbonoPastor"},
        {"ADICIONAL DE FÉRIAS", "AdicionalFerias"},
        {"AUX. ÁGUA/LUZ/TELEFONE", "AguaLuz"},
        {"AUXÍLIO MORADIA", "Moradia"},
        {"OUTRAS VERBAS", "OutrasVerbas"},
    };
    static const AmountLine deductions[] = {
        {"ADIANTAMENTOS", "Adiantamentos"},
        {"PLANO DE SAÚDE", "PlanoSaude"},
        {"CO-PARTICIPAÇÃO PLANO DE SAÚDE", "Participacao"},
        {"IRPF NA FONTE", "IRPF"},
        {"INSS", "INSS"},
        {"DÍZIMOS NA FONTE", "dizimos"},
        {"DESCONTO DE EMPRÉSTIMOS", "Emprestimos"},
        {"OUTROS DESCONTOS", "Outros"},
    };
    // Builds an amount line: the label indented by `blanks` spaces, with the column's sum as text
    // in valor. Items use 15 spaces and totals use 30.
    const auto amount = [&sums](const char *label, const char *column, int blanks) {
        return line(indented(blanks, QString::fromUtf8(label)), sums[QString::fromLatin1(column)].toText());
    };
    const ReportRow blank = line(QString());
    const ReportRow columnTitles = line(indented(9, QStringLiteral("VERBA")), QStringLiteral("VALOR"));

    // The statement comes to 41 lines: 9 heading lines, 8 earnings, 4 for the earnings total, 2
    // deduction titles, 8 deductions, 3 for the deduction total, the net line with three blanks,
    // and 3 signature lines. The layout fits one page only at this count.
    QList<ReportRow> rows = {line(church.sinodo), line(church.presbiterio), line(church.igreja), blank,
                             line(QStringLiteral("SUSTENTO PASTORAL DE ") + title.mesNome + QStringLiteral(" DE ") +
                                  title.ano),
                             line(QStringLiteral("PASTOR ") + title.pastor), blank,
                             line(QStringLiteral("VANTAGENS")), columnTitles};
    for (const AmountLine &a : earnings)
        rows << amount(a.label, a.column, 15);
    rows << blank << amount("TOTAL VANTAGENS", "bruto", 30) << blank << blank;
    rows << line(QStringLiteral("DESCONTOS")) << columnTitles;
    for (const AmountLine &a : deductions)
        rows << amount(a.label, a.column, 15);
    rows << blank << amount("TOTAL DE DESCONTOS", "Descontos", 30) << blank;
    rows << amount("VALOR LÍQUIDO", "Liquido", 30) << blank << blank << blank;
    // The signature block: 30 underscores indented by 10, with the treasurer's name and
    // "Tesoureiro" below at the same indent.
    rows << line(indented(10, QString(30, QLatin1Char('_')))) << line(indented(10, church.tesoureiro))
         << line(indented(10, QStringLiteral("Tesoureiro")));
    return rows;
}
