// The way into the payroll windows (the stipend and salary buttons, and the side panel with the
// advances and fund windows and the opening-balance adjustment) and the calculator.
#include "BuildSettings.h"
#include "cashbook/CashBookWidgets.h"
#include "cashbook/USRLivro_Caixa.h"
#include "common/AppError.h"
#include "common/ErrorReport.h"
#include "common/Platform.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QPushButton>
#include <QHBoxLayout>

#include <algorithm>

#include <memory>

using namespace cashbook;

namespace {
// The number the old program start reported for a program it could not find.
constexpr int ProgramNotStarted = 53;

template <typename T> T *handedOverBox(QDialog *window, const char *name)
{
    T *box = window->findChild<T *>(QString::fromLatin1(name));
    if (!box)
        throw AppError(ErrorNumber::UnknownColumn,
                       QStringLiteral("A janela %1 não tem a caixa %2.").arg(window->objectName(),
                                                                           QString::fromLatin1(name)));
    return box;
}
} // namespace

QFrame *USRLivro_Caixa::buildSidePanel(QWidget *parent)
{
    QFrame *frame = hiddenPanel(QStringLiteral("Frame6"), parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    BtnMenos = button(QStringLiteral("BtnMenos"), QString(), QString(), frame, QStyle::SP_ArrowLeft);
    SaldoInicial = button(QStringLiteral("SaldoInicial"), QStringLiteral("Saldo Inicial"), QString(), frame,
                          QStyle::SP_FileDialogContentsView);
    Adiantamentos = button(QStringLiteral("Adiantamentos"), QStringLiteral("Adiantamentos"), QString(), frame,
                           QStyle::SP_DirOpenIcon);
    ChameleonBtn1 = button(QStringLiteral("ChameleonBtn1"), QStringLiteral("FAP"), QString(), frame,
                           QStyle::SP_DirIcon);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(2, 0, 2, 0);
    for (QPushButton *b : {SaldoInicial, Adiantamentos, ChameleonBtn1})
        row->addWidget(b);
    row->addStretch();
    row->addWidget(BtnMenos);
    return frame;
}

void USRLivro_Caixa::connectSidePanelHandlers()
{
    connect(BtnMais, &QPushButton::clicked, this, [this] { BtnMais_Click(); });
    connect(BtnMenos, &QPushButton::clicked, this, [this] { BtnMenos_Click(); });
    connect(Adiantamentos, &QPushButton::clicked, this, [this] { Adiantamentos_Click(); });
    connect(ChameleonBtn1, &QPushButton::clicked, this, [this] { ChameleonBtn1_Click(); });
    connect(CmdCongruas, &QPushButton::clicked, this, [this] { CmdCongruas_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(calculadora, &QPushButton::clicked, this, [this] { calculadora_Click(); });
    connect(SaldoInicial, &QPushButton::clicked, this, [this] { SaldoInicial_Click(); });
}

void USRLivro_Caixa::BtnMais_Click()
{
    trapErrors(WindowLabel, QStringLiteral("BtnMais_Click"), [this](int &line) {
        line = 10;
        // It stands over the cash/bank choice, outside the main panel's layout.
        const QRect choice = Frame3->geometry();
        const int height = std::max(choice.height(), Frame6->sizeHint().height());
        Frame6->setGeometry(choice.left(), choice.center().y() - height / 2, choice.width(), height);
        Frame6->show();
        Frame6->raise();
        Frame3->hide();
        // While the panel shows, Esc closes it (it has no effect while the panel is hidden).
        BtnMenos->setShortcut(QKeySequence(Qt::Key_Escape));
    });
}

void USRLivro_Caixa::BtnMenos_Click()
{
    trapErrors(WindowLabel, QStringLiteral("BtnMenos_Click"), [this](int &line) {
        line = 10;
        closeSidePanel();
    });
}

// However the side panel closes, the cash/bank choice it covered shows again: an entry is never
// recorded on a choice the treasurer cannot see.
void USRLivro_Caixa::closeSidePanel()
{
    Frame6->hide();
    Frame3->show();
}

void USRLivro_Caixa::Adiantamentos_Click()
{
    trapErrors(WindowLabel, QStringLiteral("Adiantamentos_Click"), [this](int &line) {
        line = 10;
        std::unique_ptr<QDialog> window(createPayrollWindow(PayrollWindow::Adiantamentos, this));
        closeSidePanel();
        line = 20;
        platform().showModal(window.get());
    });
}

void USRLivro_Caixa::ChameleonBtn1_Click()
{
    trapErrors(WindowLabel, QStringLiteral("ChameleonBtn1_Click"), [this](int &line) {
        line = 10;
        std::unique_ptr<QDialog> window(createPayrollWindow(PayrollWindow::FAP, this));
        closeSidePanel();
        line = 20;
        platform().showModal(window.get());
    });
}

// The stipend and the salary window post on the cash book's selected date; once closed, the book
// shows the day list again with the balances over every row, and the fields they posted from clear.
void USRLivro_Caixa::openPayWindow(PayrollWindow which, int &line)
{
    line = 10;
    std::unique_ptr<QDialog> window(createPayrollWindow(which, this));
    line = 20;
    setAtualizando(false);
    line = 30;
    handedOverBox<QDateEdit>(window.get(), "DTPData")->setDate(DTPData->date());
    line = 40;
    handedOverBox<QComboBox>(window.get(), "CBAno")->setEditText(QString::number(DTPData->date().year()));
    line = 50;
    platform().showModal(window.get());
    line = 60;
    payrollWindowClosed();
}

void USRLivro_Caixa::CmdCongruas_Click()
{
    trapErrors(WindowLabel, QStringLiteral("CmdCongruas_Click"),
               [this](int &line) { openPayWindow(PayrollWindow::Congruas, line); });
}

void USRLivro_Caixa::Command1_Click()
{
    trapErrors(WindowLabel, QStringLiteral("Command1_Click"),
               [this](int &line) { openPayWindow(PayrollWindow::Salarios, line); });
}

void USRLivro_Caixa::calculadora_Click()
{
    trapErrors(WindowLabel, QStringLiteral("calculadora_Click"), [](int &line) {
        line = 10;
        const QString program = QString::fromUtf8(BuildSettings::CalculatorProgram);
        if (!platform().startProgram(program, {}))
            throw AppError(ProgramNotStarted,
                           QStringLiteral("Não foi possível iniciar a calculadora (%1).").arg(program));
    });
}
