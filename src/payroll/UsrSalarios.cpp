/*
 * Builds the salary window and posts one employee's pay. The constructor lays out the controls,
 * chains the Tab path and wires the buttons. It then clears the amounts and fills the name list
 * from the database. "Lançar" gathers the boxes, the date, the cash or bank choice and the name
 * into a SalaryForm, and prepareSalary checks it with the database open. A refusal is shown and
 * moves the focus; otherwise the prepared payment is posted in one transaction, reported and
 * cleared. Each handler runs inside trapErrors under Label and moves `line` to a step number
 * before each stage.
 */
#include "payroll/UsrSalarios.h"

#include "cashbook/CashBookEntries.h"
#include "common/ErrorReport.h"
#include "common/ImageButton.h"
#include "common/Platform.h"
#include "common/Twips.h"
#include "common/WindowWidgets.h"
#include "db/Module1.h"
#include "payroll/PayrollAmountForm.h"
#include "payroll/SalaryPosting.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace payroll;

namespace {
const QString WindowName = QStringLiteral("UsrSalarios");
// The form label that every trapErrors call here carries, and the one handed to the amount form.
const QString Label = formLabel(QStringLiteral("USRSalarios"));
const QSize ButtonFace(900, 840);

// The order in which Tab visits the amount boxes after the name box.
const QList<Box> AmountTabOrder{Box::Antecipacao,  Box::Emprestimos,   Box::Fap,       Box::Congruas, Box::Combustivel,
                                Box::DiaPastor,    Box::Adicional,     Box::Adiantamentos, Box::Saude, Box::Imposto,
                                Box::Inss,         Box::Dizimos,       Box::Agua,      Box::Moradia,  Box::Outros,
                                Box::Participacao, Box::OutrasReceitas};
} // namespace

// buildControls must come first, because setTabOrder, connectHandlers and Form_Load all
// dereference widget pointers that stay null until then. The focus goes to the name box last,
// after Form_Load has filled its list.
UsrSalarios::UsrSalarios(QWidget *parent) : QDialog(parent)
{
    makeFixedWindow(this, WindowName, QStringLiteral("Salários"), QSize(12300, 6600), Qt::Tool);
    setFont(windowFont());
    buildControls();
    setTabOrder();
    connectHandlers();
    Form_Load();
    CBNome->setFocus();
}

UsrSalarios::~UsrSalarios()
{
    disconnectChildren(this);
}

// Everything sits in one frame: the name row on top, the amount form under it, a stretch, then a
// bottom row with the five buttons, the cash or bank options, the year and the date.
void UsrSalarios::buildControls()
{
    QFrame *frame = panelFrame(QStringLiteral("Frame1"), this);

    auto *nameLabel = new QLabel(QStringLiteral("Nome.................................."), frame);
    // The name is taken as typed: no capitals forced.
    CBNome = editableList(QStringLiteral("CBNome"), QString(), frame);
    const QFont bold = windowFont(9.75, true);
    nameLabel->setFont(bold);
    CBNome->setFont(bold);
    CBNome->setMinimumWidth(twips(5500));
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(CBNome);
    nameRow->addStretch();

    // The amount boxes and their figures belong to PayrollAmountForm. This window reaches one box
    // only through box(Box), reads all texts through texts() and resets them through clear().
    amounts_ = new PayrollAmountForm(salaryFormTexts(), Label, frame, AdvanceRule::CountsAtOnce);

    ChaLimpar = pictureButton({QStringLiteral("ChaLimpar"), QStringLiteral("Limpar"), QStringLiteral("Limpa os campos")},
                              QStyle::SP_DialogResetButton, ButtonFace, frame);
    volta = pictureButton({QStringLiteral("volta"), QStringLiteral("Voltar"), QStringLiteral("Retorna ao Caixa")},
                          QStyle::SP_ArrowBack, ButtonFace, frame);
    Grava = pictureButton({QStringLiteral("Grava"), QStringLiteral("Lançar"), QStringLiteral("Efetua o Lançamento")},
                          QStyle::SP_DialogSaveButton, ButtonFace, frame);
    altera = pictureButton({QStringLiteral("altera"), QStringLiteral("Alterar"), QStringLiteral("Efetua a Alteração")},
                           QStyle::SP_BrowserReload, ButtonFace, frame);
    eclui = pictureButton({QStringLiteral("eclui"), QStringLiteral("Excluir"), QStringLiteral("Deleta o Pagamento")},
                          QStyle::SP_TrashIcon, ButtonFace, frame);
    // No payment is kept, so none can be changed or deleted here.
    altera->setEnabled(false);
    eclui->setEnabled(false);

    OptBanco = optionButton(QStringLiteral("OptBanco"), QStringLiteral("Recursos no banco"), frame);
    OptDinheiro = optionButton(QStringLiteral("OptDinheiro"), QStringLiteral("Em dinheiro"), frame);
    // The group belongs to the dialog, but salaryForm reads the two buttons' own checked states,
    // so when neither is checked origem is not set.
    origins_ = exclusiveGroup({OptBanco, OptDinheiro}, this);
    auto *origins = new QVBoxLayout;
    origins->addWidget(OptBanco);
    origins->addWidget(OptDinheiro);

    CBAno = editableList(QStringLiteral("CBAno"), QString(), frame);
    CBAno->setFixedWidth(twips(1000));
    auto *year = new QVBoxLayout;
    year->addWidget(new QLabel(QStringLiteral("Ano"), frame));
    year->addWidget(CBAno);
    DTPData = datePicker(QStringLiteral("DTPData"), QStringLiteral("Define a Data"), frame);
    QFont large = DTPData->font();
    large.setPointSize(12);
    DTPData->setFont(large);

    auto *bottom = new QHBoxLayout;
    for (QWidget *b : std::initializer_list<QWidget *>{ChaLimpar, volta, Grava, altera, eclui})
        bottom->addWidget(b);
    bottom->addSpacing(twips(300));
    bottom->addLayout(origins);
    bottom->addSpacing(twips(300));
    bottom->addLayout(year);
    bottom->addWidget(new QLabel(QStringLiteral("Data"), frame));
    bottom->addWidget(DTPData);
    bottom->addStretch();

    auto *inside = new QVBoxLayout(frame);
    inside->addLayout(nameRow);
    inside->addWidget(amounts_);
    inside->addStretch();
    inside->addLayout(bottom);
    auto *window = new QVBoxLayout(this);
    window->addWidget(frame);
}

// Links each control to the next: CBNome, the amount boxes in AmountTabOrder, the three enabled
// buttons, year, date, then the two options; altera and eclui are not in the chain. The first pass
// links CBNome to the Antecipacao box, and the second links that box to Emprestimos.
void UsrSalarios::setTabOrder()
{
    QList<QWidget *> chain{CBNome};
    for (Box amount : AmountTabOrder)
        chain << amounts_->box(amount);
    chain << ChaLimpar << volta << Grava << CBAno << DTPData << OptBanco << OptDinheiro;
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void UsrSalarios::connectHandlers()
{
    connect(ChaLimpar, &QAbstractButton::clicked, this, [this] { limpar(); });
    connect(volta, &QAbstractButton::clicked, this, [this] {
        // Closing goes through the trap too, under step 70.
        trapErrors(Label, QStringLiteral("volta_Click"), [this](int &line) {
            line = 70;
            close();
        });
    });
    connect(Grava, &QAbstractButton::clicked, this, [this] { Grava_Click(); });
}

// limpar runs before the database is opened, so the amounts are reset even if reading the names
// fails. The connection is held only while the names are read.
void UsrSalarios::Form_Load()
{
    trapErrors(Label, QStringLiteral("Form_Load"), [this](int &line) {
        line = 20;
        centreOnScreen(this);
        line = 40;
        limpar();
        line = 100;
        ConnectDB();
        line = 110;
        const QStringList names = employeeNames(GlobalConnection());
        line = 120;
        fillList(CBNome, names);
        line = 170;
        FechaDB();
    });
}

// Every amount back to "0,00" and no name; the day, the year and the cash or bank choice stay.
void UsrSalarios::limpar()
{
    // Both the index and the edit text are reset, so neither a picked name nor a typed one
    // remains.
    trapErrors(Label, QStringLiteral("limpar"), [this](int &line) {
        line = 20;
        amounts_->clear();
        line = 220;
        CBNome->setCurrentIndex(-1);
        CBNome->setEditText(QString());
    });
}

// Reads the window as it stands, with no checks: the amount texts as typed, the picker's date, and
// the name box's text, which need not be a name from the list.
SalaryForm UsrSalarios::salaryForm() const
{
    SalaryForm form;
    form.texts = amounts_->texts();
    form.data = DTPData->date();
    if (OptBanco->isChecked())
        form.origem = cashbook::EntryTexts::Bank;
    else if (OptDinheiro->isChecked())
        form.origem = cashbook::EntryTexts::Cash;
    form.funcionario = CBNome->currentText();
    return form;
}

// Any other focus value leaves the focus where it is.
void UsrSalarios::refuse(const SalaryRefusal &refusal)
{
    showMessage(refusal.message, MsgIcon::Critical);
    if (refusal.focus == SalaryFocus::Name)
        CBNome->setFocus();
    else if (refusal.focus == SalaryFocus::Box)
        amounts_->box(refusal.box)->setFocus();
    else if (refusal.focus == SalaryFocus::Date)
        DTPData->setFocus();
}

// Every check runs before the first row is written, and every row is written in one transaction:
// the success message and the clearing follow the commit, and a failure leaves the boxes as typed.
void UsrSalarios::Grava_Click()
{
    // The connection is opened for prepareSalary's checks and closed before the result is looked
    // at. Past the refusal test, std::get takes the SalaryPayment out of the result; a variant
    // holding anything else would throw std::bad_variant_access.
    trapErrors(Label, QStringLiteral("Grava_Click"), [this](int &line) {
        line = 10;
        ConnectDB();
        const auto prepared = prepareSalary(GlobalConnection(), salaryForm());
        FechaDB();
        if (const auto *refused = std::get_if<SalaryRefusal>(&prepared)) {
            refuse(*refused);
            return;
        }
        line = 20;
        amounts_->recompute();
        line = 120;
        {
            // commit is reached only when postSalary returns; a throw leaves this block
            // uncommitted and skips the message and the clearing.
            Transaction transaction;
            postSalary(GlobalConnection(), std::get<SalaryPayment>(prepared));
            transaction.commit();
        }
        FechaDB();
        line = 180;
        showMessage(SalaryMessages::Posted, MsgIcon::Information);
        line = 190;
        // limpar keeps the date, the year and the option, so the next payment of the same day
        // starts from them.
        limpar();
    });
}
