// The buttons of the tithe reports: "Dízimos" (a congregation's month or year) and "Certificado de
// Dizimista", with the picks of the congregation and of the tither.
#include "reports/FidelityCertificate.h"
#include "reports/ReportFamilies.h"
#include "reports/TitheLayouts.h"
#include "reports/TitheReport.h"
#include "reports/USRRelatorios_Impressao.h"

#include "common/ErrorReport.h"
#include "common/ImageButton.h"
#include "common/Platform.h"
#include "db/MAlterarBD.h"
#include "db/Module1.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>
#include <optional>

namespace {

// What the last tither pick computed. A failed pick leaves nothing, and the certificate refuses
// until a pick succeeds.
struct TitherPick {
    // Set only by a pick that finished without error; it carries the tither's name and year, which
    // CMFidelidade_Click compares with the boxes before reusing the figures.
    std::optional<CertificateFigures> figures;
    // Raised at the start of every pick and lowered only when that pick completes, so a pick that
    // raised leaves it true and the certificate refuses the tither until another pick succeeds.
    bool failed = false;
};


// Resets the window, requires a congregation other than the list's prompt text, reads the period
// from the pickers, totals TBDizimos and prints the rows through the DRDizimos layout; the line
// numbers name the step in an error report.
void CMDizimos_Click(USRRelatorios_Impressao &w)
{
    trapErrors(USRRelatorios_Impressao::Label, QStringLiteral("CMDizimos_Click"), [&w](int &line) {
        line = 10;
        AlterarBD();
        w.falsos();
        line = 20;
        const QString congregacao = w.CBLocal->currentText();
        if (congregacao.isEmpty() || congregacao == QStringLiteral("Selecione apenas para Relatório de Dízimos")) {
            showMessage(QStringLiteral("Você precisa definir a Congregação."), MsgIcon::Critical);
            return;
        }
        line = 30;
        // The four options form one exclusive group, so a grouping check such as chooseGrouping's
        // may have left neither tithe option checked; the monthly option is then checked to match
        // the selection's annual flag of false.
        if (!w.OptionDizAnual->isChecked())
            w.OptionDizMensal->setChecked(true);
        const TitheSelection selection{congregacao, w.CBAno->currentText(), w.CBMes->currentText(),
                                       w.OptionDizAnual->isChecked()};
        line = 40;
        const TitheReport report = computedFromDatabase([&](Connection &db) { return titheReport(db, selection); });
        line = 110;
        ReportFillAndShow(QStringLiteral("TBRelDizimos"), titheReportRows(w.churchBoxes(), selection, report),
                          reports::DRDizimos());
    });
}

void CBNome_Click(USRRelatorios_Impressao &w, TitherPick &pick)
{
    // Marked failed before any reading, so an error raised by computedFromDatabase and caught by
    // trapErrors leaves no figures behind.
    pick = TitherPick{std::nullopt, true};
    trapErrors(USRRelatorios_Impressao::Label, QStringLiteral("CBNome_Click"), [&](int &line) {
        line = 10;
        const QString nome = w.CBNome->currentText();
        const QString ano = w.CBAno->currentText();
        const CertificateFigures figures =
            computedFromDatabase([&](Connection &db) { return certificateFigures(db, nome, ano); });
        line = 20;
        // The hidden boxes receive the count of tithes and the first cell of the tithe kind.
        w.Text13->setText(QString::number(figures.tithes));
        w.txtd1A->setText(figures.cell(GiftKind::Dizimo, 1).toText());
        pick = TitherPick{figures, false};
    });
}

void CMFidelidade_Click(USRRelatorios_Impressao &w, TitherPick &pick)
{
    trapErrors(USRRelatorios_Impressao::Label, QStringLiteral("CMFidelidade_Click"), [&](int &line) {
        line = 20;
        w.falsos();
        line = 30;
        const QString nome = w.CBNome->currentText();
        const QString ano = w.CBAno->currentText();
        // A failed pick blocks printing even for a valid name; with no pick yet made the flag is
        // false and the figures are computed below.
        if (nome.isEmpty() || nome == QStringLiteral("Selecione apenas para Certificado de Dizimista") || pick.failed) {
            line = 40;
            showMessage(QStringLiteral("Você precisa definir o Dizimista."), MsgIcon::Critical);
            return;
        }
        line = 50;
        // The figures printed are always those of the tither and year printed.
        const bool sameAsPick = pick.figures && pick.figures->nome == nome && pick.figures->ano == ano;
        const CertificateFigures figures =
            sameAsPick ? *pick.figures : computedFromDatabase([&](Connection &db) { return certificateFigures(db, nome, ano); });
        line = 150;
        const QString pastor = computedFromDatabase([](Connection &db) { return titularPastor(db); });
        line = 220;
        const ReportRow row = certificateRow(figures, w.txtigreja->text(), pastor, w.txttesoureiro->text());
        line = 980;
        // The query source reads TBCertificado for the layout, and the callback empties the tither
        // box.
        ReportFillAndShow(QStringLiteral("TBCertificado"), {row}, reports::ARCertificado(),
                          ReportSource::query(QStringLiteral("SELECT * FROM TBCertificado")),
                          [&w] { w.CBNome->setEditText(QString()); });
    });
}

} // namespace

void attachTitheReports(USRRelatorios_Impressao &w)
{
    // Shared so that both handlers see one pick, and it lives as long as the connections that
    // capture it.
    auto pick = std::make_shared<TitherPick>();
    QObject::connect(w.CMDizimos, &ImageButton::clicked, &w, [&w] { CMDizimos_Click(w); });
    QObject::connect(w.CBLocal, qOverload<int>(&QComboBox::activated), &w, [&w] { w.FrameIndividual->hide(); });
    QObject::connect(w.CBNome, qOverload<int>(&QComboBox::activated), &w, [&w, pick] { CBNome_Click(w, *pick); });
    QObject::connect(w.CMFidelidade, &ImageButton::clicked, &w, [&w, pick] { CMFidelidade_Click(w, *pick); });
    // Both buttons are created disabled by reportButton and become usable only once attached here.
    for (ImageButton *button : {w.CMDizimos, w.CMFidelidade})
        button->setEnabled(true);
}
