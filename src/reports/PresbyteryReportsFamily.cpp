// The buttons "Estatísticas ao Presbitério" and "Sustento Pastoral", and the month pick's reload of
// the chosen pastor's stipend figures. A failure anywhere stops the button at that step with one
// error report: no viewer is shown and no report row is written.
#include "reports/PastoralSupportLayout.h"
#include "reports/PastoralSupportStatement.h"
#include "reports/PresbyteryStatistics.h"
#include "reports/ReportFamilies.h"
#include "reports/StatisticsForm.h"
#include "reports/USRRelatorios_Impressao.h"

#include "common/ErrorReport.h"
#include "common/ImageButton.h"
#include "common/Platform.h"
#include "common/report/ChurchHeading.h"
#include "db/Module1.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>

namespace {


void CMPresbiterio_Click(USRRelatorios_Impressao &w)
{
    trapErrors(USRRelatorios_Impressao::Label, QStringLiteral("CMPresbiterio_Click"), [&w](int &line) {
        line = 10;
        w.falsos();
        line = 30;
        if (!w.loadigreja())
            return;
        line = 40;
        // The next year follows the year box at every press, however the year was entered.
        const QString ano = w.CBAno->currentText();
        const QString anoSeguinte = followingYear(ano);
        DadosEstatisticas d;
        const bool loaded = trapErrors(USRRelatorios_Impressao::Label, QStringLiteral("LoadRelatoriosEstatisticas"),
                                       [&](int &step) {
                                           step = 10;
                                           d = computedFromDatabase([&](Connection &db) {
                                               return LoadRelatoriosEstatisticas(db, ano, anoSeguinte);
                                           });
                                       });
        if (!loaded)
            return;
        line = 50;
        const Money saldoanoanterior = computedFromDatabase([&](Connection &db) { return budgetedOpeningBalance(db, ano); });
        line = 60;
        deriveStatisticsTotals(d, saldoanoanterior);
        line = 70;
        const ReportRow row = statisticsRow(ano, w.state().dadosIgreja, w.txtigreja->text(), d);
        line = 80;
        for (const QString &warning : statisticsWarnings(d, ano, anoSeguinte))
            showMessage(warning, MsgIcon::Critical);
        line = 100;
        ReportFillAndShow(QStringLiteral("TBRelEstatisticas"), {row}, reports::AREstatistica(),
                          ReportSource::query(QStringLiteral("SELECT * FROM TBRelEstatisticas")));
    });
}

// The load of the pastor, year and month the window shows. It starts from nothing, so a failed
// load leaves no figure of an earlier one; a failure is reported under the load's own name.
bool reloadSupport(USRRelatorios_Impressao &w, SustentoPastoral &support)
{
    support = {};
    return trapErrors(USRRelatorios_Impressao::Label, QStringLiteral("LoadSustentoPastoral"), [&](int &line) {
        line = 0;
        support = computedFromDatabase([&](Connection &db) {
            return LoadSustentoPastoral(db, w.CBPastor->currentText(), w.CBAno->currentText(),
                                        w.state().MesSelecionado);
        });
    });
}

void CMSustento_Click(USRRelatorios_Impressao &w, SustentoPastoral &support)
{
    trapErrors(USRRelatorios_Impressao::Label, QStringLiteral("CMSustento_Click"), [&](int &line) {
        line = 10;
        const ChurchHeading church = ChurchHeading::read();
        line = 20;
        const QString pastor = w.CBPastor->currentText();
        if (pastor.isEmpty() || pastor == QStringLiteral("Selecione apenas para Relatório de Sustento")) {
            showMessage(QStringLiteral("Você precisa definir o Pastor."), MsgIcon::Critical);
            return;
        }
        line = 30;
        w.falsos();
        line = 40;
        if (!reloadSupport(w, support))
            return;
        line = 50;
        if (support.payments == 0) {
            showMessage(QStringLiteral("Não há relatório na lista. ."), MsgIcon::Critical);
            return;
        }
        line = 60;
        const QList<ReportRow> rows =
            supportStatementRows(church, {pastor, w.CBMes->currentText(), w.CBAno->currentText()}, support);
        line = 70;
        // A second statement needs the pastor chosen again.
        ReportFillAndShow(QStringLiteral("TBRelSustento"), rows, reports::DRSustento(), ReportSource::bound(),
                          [&w] { w.CBPastor->setEditText(QString()); });
    });
}

} // namespace

void attachPresbyteryReports(USRRelatorios_Impressao &w)
{
    auto support = std::make_shared<SustentoPastoral>();
    QObject::connect(w.CMPresbiterio, &ImageButton::clicked, &w, [&w] { CMPresbiterio_Click(w); });
    QObject::connect(w.CMSustento, &ImageButton::clicked, &w, [&w, support] { CMSustento_Click(w, *support); });
    w.onMonthPicked([&w, support] { reloadSupport(w, *support); });
    for (ImageButton *button : {w.CMPresbiterio, w.CMSustento})
        button->setEnabled(true);
}
