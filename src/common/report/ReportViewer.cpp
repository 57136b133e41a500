/*
 * A modal preview of a PageModel: a bar of page buttons, a page counter, a zoom box and print, PDF
 * and close buttons above a scroll area that shows the current page as an image. Every move goes
 * through showPage, which clamps the index into current_ and calls refresh; refresh then sets the
 * counter and the buttons and renders the page again at the chosen zoom. Printing and saving run
 * inside trapErrors, which gets the window's label, the handler's name and a step number the
 * handler updates. showReport builds a viewer over the active window, shows it modally and then
 * runs the caller's closing steps.
 */
#include "common/report/ReportViewer.h"

#include "common/ErrorReport.h"
#include "common/Platform.h"
#include "common/WindowWidgets.h"
#include "common/report/ReportPainter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPrinter>
#include <QScrollArea>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

namespace report {

namespace {
// The window's label, passed to trapErrors by both the print and the save handlers.
const QString WindowLabel = formLabel(QStringLiteral("ReportViewer"));

// Where the save dialog opens: the user's documents, or the home folder when there are none; never
// the folder the program was started from, which may be a source folder that a clean-up empties.
QString savedReportsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
}

ReportViewer::ReportViewer(PageModel model, QWidget *parent) : QDialog(parent), model_(std::move(model))
{
    setObjectName(QStringLiteral("ReportViewer"));
    setWindowTitle(model_.caption);

    auto *bar = new QHBoxLayout;
    first_ = addButton(QStringLiteral("cmdPrimeira"), QStringLiteral("|<"), QStringLiteral("Primeira página"));
    previous_ = addButton(QStringLiteral("cmdAnterior"), QStringLiteral("<"), QStringLiteral("Página anterior"));
    pageNumber_ = new QLabel(this);
    pageNumber_->setObjectName(QStringLiteral("lblPagina"));
    pageNumber_->setAlignment(Qt::AlignCenter);
    pageNumber_->setMinimumWidth(90);
    next_ = addButton(QStringLiteral("cmdProxima"), QStringLiteral(">"), QStringLiteral("Próxima página"));
    last_ = addButton(QStringLiteral("cmdUltima"), QStringLiteral(">|"), QStringLiteral("Última página"));
    zoomBox_ = new QComboBox(this);
    zoomBox_->setObjectName(QStringLiteral("cboZoom"));
    zoomBox_->setToolTip(QStringLiteral("Zoom"));
    // Each entry keeps its zoom as a fraction for zoom() to read, so "125%" holds 1.25;
    // findData(1.0) then selects "100%".
    for (int percent : {50, 75, 100, 125, 150, 200})
        zoomBox_->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
    zoomBox_->setCurrentIndex(zoomBox_->findData(1.0));
    QToolButton *printButton = addButton(QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir"),
                                         QStringLiteral("Imprimir o relatório"));
    QToolButton *pdfButton = addButton(QStringLiteral("cmdSalvarPDF"), QStringLiteral("Salvar PDF"),
                                       QStringLiteral("Salvar o relatório em PDF"));
    QToolButton *closeButton = addButton(QStringLiteral("cmdFechar"), QStringLiteral("Fechar"),
                                         QStringLiteral("Fechar o relatório"));
    for (QWidget *w : std::initializer_list<QWidget *>{first_, previous_, pageNumber_, next_, last_, zoomBox_})
        bar->addWidget(w);
    bar->addStretch();
    for (QWidget *w : {printButton, pdfButton, closeButton})
        bar->addWidget(w);

    // Made without a parent; setWidget below makes the scroll area its owner.
    pageImage_ = new QLabel;
    pageImage_->setObjectName(QStringLiteral("imgPagina"));
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrPagina"));
    scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll->setBackgroundRole(QPalette::Dark);
    scroll->setWidget(pageImage_);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll, 1);

    first_->setShortcut(QKeySequence(Qt::Key_Home));
    previous_->setShortcut(QKeySequence(Qt::Key_PageUp));
    next_->setShortcut(QKeySequence(Qt::Key_PageDown));
    last_->setShortcut(QKeySequence(Qt::Key_End));
    connect(first_, &QToolButton::clicked, this, [this] { showPage(0); });
    connect(previous_, &QToolButton::clicked, this, [this] { showPage(current_ - 1); });
    connect(next_, &QToolButton::clicked, this, [this] { showPage(current_ + 1); });
    connect(last_, &QToolButton::clicked, this, [this] { showPage(pageCount() - 1); });
    // activated fires only on the user's choice, so the setCurrentIndex above ran no refresh
    // before the widgets existed.
    connect(zoomBox_, &QComboBox::activated, this, [this] { refresh(); });
    connect(printButton, &QToolButton::clicked, this, &ReportViewer::print);
    connect(pdfButton, &QToolButton::clicked, this, &ReportViewer::savePdf);
    connect(closeButton, &QToolButton::clicked, this, &QDialog::accept);

    // 900 by 1000 pixels, with each side cut down where windowRoom(this) is smaller.
    resize(QSize(900, 1000).boundedTo(windowRoom(this)));
    // Shows the first page at 100% before the dialog first appears.
    refresh();
}

// Parented to the dialog, which deletes it; StrongFocus lets the button take focus by tab and by
// click.
QToolButton *ReportViewer::addButton(const QString &name, const QString &text, const QString &tip)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

double ReportViewer::zoom() const
{
    return zoomBox_->currentData().toDouble();
}

void ReportViewer::showPage(int index)
{
    // The index is clamped, so with 5 pages showPage(7) shows index 4 and showPage(-1) index 0.
    current_ = qBound(0, index, pageCount() - 1);
    refresh();
}

void ReportViewer::refresh()
{
    // The counter is 1-based: current_ 2 of 5 pages reads "3 de 5". The back buttons go off on the
    // first page, the forward ones on the last.
    pageNumber_->setText(QStringLiteral("%1 de %2").arg(current_ + 1).arg(pageCount()));
    first_->setEnabled(current_ > 0);
    previous_->setEnabled(current_ > 0);
    next_->setEnabled(current_ < pageCount() - 1);
    last_->setEnabled(current_ < pageCount() - 1);
    // The page is rendered anew on every refresh, a zoom change included; adjustSize fits the
    // label to the image so the scroll area can reach all of it.
    pageImage_->setPixmap(QPixmap::fromImage(renderPage(model_, current_, zoom())));
    pageImage_->adjustSize();
}

void ReportViewer::print()
{
    trapErrors(WindowLabel, QStringLiteral("Imprimir_Click"), [this](int &line) {
        // `line` marks the step reached: 1 while the printer is set up and chosen, 2 while the
        // pages are painted.
        line = 1;
        QPrinter printer(QPrinter::HighResolution);
        // Full page, with paperLayout's zero margins, so painting starts at the paper's corner as
        // paintPage expects.
        printer.setFullPage(true);
        printer.setPageLayout(paperLayout(model_));
        printer.setDocName(model_.caption);
        printer.setFromTo(1, pageCount());
        // Nothing is printed when no printer was chosen.
        if (!platform().choosePrinter(printer))
            return;
        line = 2;
        // A range is used only when the user picked one that starts above 0; it is then clamped
        // into the report: with 5 pages, 4 to 9 prints 4 to 5, passed 0-based as 3 to 4. Otherwise
        // every page prints.
        const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
        const int from = range ? qBound(1, printer.fromPage(), pageCount()) : 1;
        const int to = range ? qBound(from, printer.toPage(), pageCount()) : pageCount();
        paintPages(printer, model_, from - 1, to - 1);
    });
}

void ReportViewer::savePdf()
{
    trapErrors(WindowLabel, QStringLiteral("SalvarPDF_Click"), [this](int &line) {
        line = 1;
        QString path = platform().saveFileDialog(QStringLiteral("Salvar PDF"), savedReportsFolder(),
                                                 QStringLiteral("Arquivos PDF (*.pdf)"));
        // An empty path means the dialog was cancelled.
        if (path.isEmpty())
            return;
        // A name with no suffix gets ".pdf" ("relatorio" becomes "relatorio.pdf"); any other
        // suffix is kept as typed.
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".pdf");
        line = 2;
        exportPdf(model_, path);
    });
}

void showReport(const PageModel &model, const std::function<void()> &onClose)
{
    // The viewer lives on the stack, parented to the active window, and takes its own copy of the
    // model.
    ReportViewer viewer(model, QApplication::activeWindow());
    platform().showModal(&viewer);
    // onClose runs only when one was given, after showModal returns.
    if (onClose)
        onClose();
}

} // namespace report
