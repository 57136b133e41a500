// The buttons of the three financial statements: "Balancetes", "Balanço Anual" with the balance
// sheet's own button, and "Caixa".
#include "reports/FinancialStatements.h"
#include "reports/ReportFamilies.h"
#include "reports/StatementLayouts.h"
#include "reports/USRRelatorios_Impressao.h"

#include "common/AppError.h"
#include "common/ErrorReport.h"
#include "common/ImageButton.h"
#include "common/Platform.h"
#include "db/MAlterarBD.h"
#include "db/Module1.h"

#include <QDateEdit>
#include <QLineEdit>

namespace {
// The one message all three statements show when their period holds nothing to print.
const QString Nothing = QStringLiteral("Não há relatório na lista. .");
const QString CashBookTable = QStringLiteral("TBRelCaixa");


// Copies the period's five figures into the window state, so they stay there after the statement
// is shown.
void keepFigures(ReportWindowState &state, const PeriodFigures &f)
{
    state.SaldoAnterior = f.saldoAnterior;
    state.ResultadoPeriodo = f.resultado;
    state.SaldoAtual = f.saldoAtual;
    state.TotalCreditos = f.entradas;
    state.TotalDebitos = f.saidas;
}

void showBalanceTable(USRRelatorios_Impressao &w, const QList<ReportRow> &rows)
{
    // The trial balance and the balance sheet share this table and viewer layout;
    // balanceViewerClosed runs when that viewer closes.
    ReportFillAndShow(QStringLiteral("TBRelBalancetes"), rows, reports::DRBalancetes(), ReportSource::bound(),
                      [&w] { w.balanceViewerClosed(); });
}

void CMBalancete_Click(USRRelatorios_Impressao &w)
{
    trapErrors(USRRelatorios_Impressao::Label, QStringLiteral("CMBalancete_Click"), [&w](int &line) {
        line = 10;
        w.falsos();
        line = 20;
        const ReportPickers p = w.pickers();
        TrialBalanceRequest request{w.chooseGrouping(), p.mes, p.ano, p.inicio, p.final_};
        // The start date's month number, for example "3" for March, is stored before the query, so
        // it is kept even when nothing is printed.
        w.state().MesSelecionado = QString::number(p.inicio.month());
        line = 40;
        const auto statement = computedFromDatabase([&](Connection &db) { return trialBalance(db, w.churchBoxes(), request); });
        if (!statement) {
            showMessage(Nothing, MsgIcon::Critical);
            return;
        }
        // The state changes only when there is a statement to show.
        keepFigures(w.state(), statement->figures);
        line = 100;
        showBalanceTable(w, statement->rows);
    });
}

void CMBalancoAnual_Click(USRRelatorios_Impressao &w)
{
    trapErrors(USRRelatorios_Impressao::Label, QStringLiteral("CMBalancoAnual_Click"), [&w](int &line) {
        line = 10;
        ReportPickers p = w.pickers();
        // A year that fails the whole-year check raises before anything changes. Otherwise the
        // checked pickers are written back with showPickers.
        if (!p.wholeYearForBalance())
            throw AppError(ErrorNumber::InvalidAmount, QStringLiteral("Ano inválido: \"%1\"").arg(p.ano));
        w.showPickers(p);
        line = 30;
        // This only enables the balance sheet's own button; the sheet itself is computed in
        // VerBalanco_Click.
        w.VerBalanco->setEnabled(true);
    });
}

void VerBalanco_Click(USRRelatorios_Impressao &w)
{
    trapErrors(USRRelatorios_Impressao::Label, QStringLiteral("VerBalanco_Click"), [&w](int &line) {
        line = 10;
        const ReportPickers p = w.pickers();
        // The sheet covers balancoInicio to balancoFinal, while the signature line prints the
        // general end date.
        BalanceSheetRequest request{w.chooseGrouping(), p.balancoInicio, p.balancoFinal, p.ano, p.final_};
        w.state().MesSelecionado = QString::number(p.inicio.month());
        // The previous-day box shows the day before the sheet's first day.
        w.DTPBalancoAnterior->setDate(p.balancoInicio.addDays(-1));
        line = 40;
        w.refreshChurchNames();
        const auto statement = computedFromDatabase([&](Connection &db) { return balanceSheet(db, w.churchBoxes(), request); });
        if (!statement) {
            showMessage(Nothing, MsgIcon::Critical);
            return;
        }
        // Unlike keepFigures, the sheet's result and current balance go to their own state fields,
        // and the opening balance goes only to the OSaldoDiaAnterior box.
        w.state().ResultadoBalanco = statement->figures.resultado;
        w.state().SaldoAtualBalanco = statement->figures.saldoAtual;
        w.state().TotalCreditos = statement->figures.entradas;
        w.state().TotalDebitos = statement->figures.saidas;
        w.OSaldoDiaAnterior->setText(statement->figures.saldoAnterior.toText());
        line = 120;
        showBalanceTable(w, statement->rows);
    });
}

void CmCaixa_Click(USRRelatorios_Impressao &w)
{
    trapErrors(USRRelatorios_Impressao::Label, QStringLiteral("CmCaixa_Click"), [&w](int &line) {
        line = 10;
        w.falsos();
        AlterarBD();
        line = 20;
        ReportPickers p = w.pickers();
        // A period outside the year box raises, so the error report is shown and no viewer opens.
        if (!p.periodInYearBox())
            throw AppError(ErrorNumber::InvalidAmount, QStringLiteral("Ano inválido: \"%1\"").arg(p.ano));
        p.mesSelecionado = QString::number(p.inicio.month());
        w.showPickers(p);
        line = 30;
        // The cash-book table is emptied before the query, so an empty or failing period leaves no
        // rows from an earlier run.
        EmptyReportTable(CashBookTable);
        line = 40;
        w.refreshChurchNames();
        const CashBookReportRequest request{p.mes, p.ano, p.inicio, p.final_};
        const auto statement = computedFromDatabase([&](Connection &db) { return cashBookReport(db, w.churchBoxes(), request); });
        if (!statement) {
            showMessage(Nothing, MsgIcon::Critical);
            return;
        }
        keepFigures(w.state(), statement->figures);
        // The four analytic sums are also shown in the window's own boxes.
        w.entradasdinheiro->setText(statement->analysis.entradasDinheiro.toText());
        w.saidasdinheiro->setText(statement->analysis.saidasDinheiro.toText());
        w.entradasbanco->setText(statement->analysis.entradasBanco.toText());
        w.saidasbanco->setText(statement->analysis.saidasBanco.toText());
        line = 80;
        // Unlike the balance tables, this viewer reads its data through the ARCaixaQuery query.
        ReportFillAndShow(CashBookTable, statement->rows, reports::ARCaixa(),
                          ReportSource::query(reports::ARCaixaQuery()));
    });
}
} // namespace

void attachFinancialStatements(USRRelatorios_Impressao &w)
{
    QObject::connect(w.CMBalancete, &ImageButton::clicked, &w, [&w] { CMBalancete_Click(w); });
    QObject::connect(w.CMBalancoAnual, &ImageButton::clicked, &w, [&w] { CMBalancoAnual_Click(w); });
    QObject::connect(w.VerBalanco, &ImageButton::clicked, &w, [&w] { VerBalanco_Click(w); });
    QObject::connect(w.CmCaixa, &ImageButton::clicked, &w, [&w] { CmCaixa_Click(w); });
    // VerBalanco is left as it is here; CMBalancoAnual_Click enables it.
    for (ImageButton *button : {w.CMBalancete, w.CMBalancoAnual, w.CmCaixa})
        button->setEnabled(true);
}
