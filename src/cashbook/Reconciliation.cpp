/*
 * Computes the reconciliation difference and builds the printed sheet. Each report row maps layout
 * fields to texts. `line` fills only the wide "Dizimista" field, while `figure` also puts a value
 * in the right-aligned "dizimo" field. `DRConciliacaoB` declares exactly those two fields, so the
 * rows print as a column of labels with amounts beside them.
 */
#include "cashbook/Reconciliation.h"
#include "common/Calendar.h"
#include "common/report/ChurchHeading.h"
#include "common/report/StandardFrame.h"
#include "db/Connection.h"

namespace cashbook {

namespace {
ReportRow line(const QString &text)
{
    return {{QStringLiteral("Dizimista"), text}};
}

ReportRow figure(const QString &label, const QString &value)
{
    return {{QStringLiteral("Dizimista"), label}, {QStringLiteral("dizimo"), value}};
}
} // namespace

Money reconciliationResult(const ReconciliationFigures &f)
{
    // Example: total 1000,00 less bank 600,00, cash 250,00, cheques 100,00 and investments 50,00
    // gives zero; a positive result is money the book holds that was not found anywhere.
    return f.total - f.bank - f.cash - f.cheques - f.investments;
}

QString churchState(Connection &db)
{
    const Rows church = db.query(QStringLiteral("SELECT uf FROM TBIgreja ORDER BY rowid"));
    // When the church table has several rows, the one with the highest rowid is taken.
    return church.isEmpty() ? QString() : church.last()[QStringLiteral("uf")];
}

QList<ReportRow> reconciliationRows(const ChurchHeading &church, const QString &uf, const ReconciliationSheet &sheet)
{
    const QString day = displayDate(sheet.day);
    // The place reads "City (UF) ," followed directly by the day, with no space after the comma;
    // it prints twice, beside the figures and above the signature.
    const QString placeAndDate = church.Cidade + QStringLiteral(" (") + uf + QStringLiteral(") ,") + day;
    return {
        line(church.sinodo),
        line(church.presbiterio),
        line(church.igreja),
        line(QString()),
        line(QStringLiteral("CONCILIAÇÃO DO CAIXA DE ") + sheet.monthName + QStringLiteral(" DE ") + sheet.year),
        line(QString()),
        line(QStringLiteral("POSIÇÃO: DATA - ") + day),
        line(QString()),
        figure(QStringLiteral("SALDO"), QStringLiteral("VALOR R$")),
        figure(QString(25, u'_'), QString(12, u'_')),
        figure(QStringLiteral("SALDO TOTAL NO CAIXA"), sheet.total),
        line(placeAndDate),
        figure(QStringLiteral("Saldo no Banco"), sheet.bank),
        figure(QStringLiteral("Aplicações Financeiras"), sheet.investments),
        figure(QStringLiteral("Saldo em Dinheiro"), sheet.cash),
        figure(QStringLiteral("Cheques pré-datados"), sheet.cheques),
        figure(QStringLiteral("Resultado Conciliação (deverá ser zero)"), sheet.result),
        line(QString()),
        line(QString()),
        line(placeAndDate),
        line(QString()),
        line(QString()),
        line(QString()),
        line(QString()),
        line(QString(36, u'_')),
        line(church.tesoureiro),
        line(QStringLiteral("Tesoureiro")),
    };
}

report::ReportLayout DRConciliacaoB()
{
    // The label field starts at 0 with width 4350 and the value field at 4890 with width 1725,
    // leaving a gap between them. The footer prints once, at the end.
    return report::boundLineLayout(QStringLiteral("Conciliação do Caixa"), 210,
                                   {{QStringLiteral("Dizimista"), 0, 4350},
                                    {QStringLiteral("dizimo"), 4890, 1725, report::Align::Right}},
                                   report::Font(), report::FooterPrinted::OnceAtEnd);
}

} // namespace cashbook
