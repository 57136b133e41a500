/*
 * Runs the stipend window. The constructor builds and wires the controls, then loads the pastor
 * names, the year list and the next payment number. Choosing a pastor lists all of his payments;
 * clicking a row loads that payment and keeps its number in picked_. While picked_ holds a number,
 * "Lançar" does nothing and "Alterar" and "Excluir" act on that number. Every write first goes
 * through checkedPayment, which opens the database and lets prepareStipend check the form, so each
 * caller must close the database with FechaDB once its write is done.
 */
#include "payroll/UsrCongruas.h"

#include "common/Calendar.h"
#include "common/ErrorReport.h"
#include "common/ImageButton.h"
#include "common/ListView.h"
#include "common/Platform.h"
#include "common/PickButtons.h"
#include "common/Twips.h"
#include "common/WindowWidgets.h"
#include "db/Module1.h"
#include "payroll/PayrollAmountForm.h"
#include "payroll/StipendPayments.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace payroll;

namespace {
const QString WindowName = QStringLiteral("UsrCongruas");
const QString Label = formLabel(WindowName);
const QSize ButtonFace(855, 840);

// The payment list's columns: what each shows of the stored payment.
namespace Column {
// Indices into paymentColumns(): 27 is the "registro" entry and 28 is the final entry, which has
// no stored column; index 26 ("origem") is read directly in CBNome_Click.
enum : int { Registro = 27, SortKey = 28 };
}

struct PaymentColumn {
    ListColumn column;
    // Width 0 and an empty header in the ListColumn keep a stored value in the row without showing
    // it; "Liquido" appears twice, once shown and once not.
    QString stored; // the TBSustento column; empty for the sort key
};

const QList<PaymentColumn> &paymentColumns()
{
    const Qt::Alignment left = Qt::AlignLeft;
    static const QList<PaymentColumn> columns = {
        {{QString(), 0, left}, QStringLiteral("Codigo")},
        {{QStringLiteral("Data"), 1500, left}, QStringLiteral("Data")},
        {{QStringLiteral("Valor Bruto"), 1300, Qt::AlignRight}, QStringLiteral("bruto")},
        {{QStringLiteral("Valor Liquido"), 1300, Qt::AlignRight}, QStringLiteral("Liquido")},
        {{QStringLiteral("Pastor"), 3500, left}, QStringLiteral("Pastor")},
        {{QStringLiteral("Côngruas"), 1300, left}, QStringLiteral("congruas")},
        {{QStringLiteral("FAP"), 1300, left}, QStringLiteral("FAP")},
        {{QStringLiteral("Combustível"), 1300, left}, QStringLiteral("Combustivel")},
        {{QStringLiteral("Abono Pastor"), 1300, left}, QStringLiteral("AbonoPastor")},
        {{QString(), 0, left}, QStringLiteral("Liquido")},
        {{QStringLiteral("Adicional Férias"), 1300, left}, QStringLiteral("AdicionalFerias")},
        {{QString(), 0, left}, QStringLiteral("INSS")},
        {{QString(), 0, left}, QStringLiteral("IRPF")},
        {{QString(), 0, left}, QStringLiteral("Adiantamentos")},
        {{QString(), 0, left}, QStringLiteral("ano")},
        {{QString(), 0, left}, QStringLiteral("mes")},
        {{QString(), 0, left}, QStringLiteral("Outros")},
        {{QString(), 0, left}, QStringLiteral("Descontos")},
        {{QString(), 0, left}, QStringLiteral("PlanoSaude")},
        {{QString(), 0, left}, QStringLiteral("Participacao")},
        {{QString(), 0, left}, QStringLiteral("dizimos")},
        {{QString(), 0, left}, QStringLiteral("Moradia")},
        {{QString(), 0, left}, QStringLiteral("AguaLuz")},
        {{QString(), 0, left}, QStringLiteral("Emprestimos")},
        {{QString(), 0, left}, QStringLiteral("OutrasVerbas")},
        {{QString(), 0, left}, QStringLiteral("adiantamento")},
        {{QString(), 0, left}, QStringLiteral("origem")},
        {{QString(), 0, left}, QStringLiteral("registro")},
        {{QString(), 0, left}, QString()},
    };
    return columns;
}

// Builds one list row in paymentColumns() order, so each text's index matches the Column
// constants.
QStringList listRow(const StoredStipend &stored)
{
    QStringList texts;
    for (const PaymentColumn &c : paymentColumns()) {
        // The sort-key cell repeats the stored date in yearFirstDate form, so sorting by
        // Column::SortKey follows that key rather than the displayed date text.
        if (c.stored.isEmpty())
            texts << yearFirstDate(fromIsoDate(stored[QStringLiteral("Data")]));
        else if (c.stored == u"Data")
            texts << displayStoredDate(stored[c.stored]);
        else
            texts << stored[c.stored];
    }
    return texts;
}

// The stored payment's boxes, by Box.
PaymentTexts storedTexts(const StoredStipend &stored)
{
    PaymentTexts texts;
    // Box i is filled from the TBSustento column that stipendColumns() gives for box i, so both
    // must follow the same Box order.
    for (int i = 0; i < BoxCount; ++i)
        texts[i] = stored[stipendColumns()[i]];
    return texts;
}
} // namespace

UsrCongruas::UsrCongruas(QWidget *parent) : QDialog(parent)
{
    makeFixedWindow(this, WindowName, QStringLiteral("Côngruas Pastorais"), QSize(11385, 8145), Qt::Tool);
    setFont(windowFont());
    // Form_Load runs last because it fills CBNome, CBAno and registro, which exist only after
    // buildControls.
    buildControls();
    connectHandlers();
    Form_Load();
}

UsrCongruas::~UsrCongruas()
{
    disconnectChildren(this);
}

void UsrCongruas::buildControls()
{
    auto *pastorLabel = new QLabel(QStringLiteral("Pastor..............................."), this);
    CBNome = editableList(QStringLiteral("CBNome"), QStringLiteral("Nome do Pastor"), this);
    const QFont bold = windowFont(9.75, true);
    pastorLabel->setFont(bold);
    CBNome->setFont(bold);
    CBNome->setMinimumWidth(twips(5500));
    auto *pastorRow = new QHBoxLayout;
    pastorRow->addWidget(pastorLabel);
    pastorRow->addWidget(CBNome);
    pastorRow->addStretch();

    amounts_ = new PayrollAmountForm(stipendFormTexts(), Label, this);

    limpa = pictureButton({QStringLiteral("limpa"), QStringLiteral("Limpar"), QStringLiteral("Limpa os campos")},
                          QStyle::SP_DialogResetButton, ButtonFace, this);
    volta = pictureButton({QStringLiteral("volta"), QStringLiteral("Voltar"), QStringLiteral("Retorna ao Caixa")},
                          QStyle::SP_ArrowBack, ButtonFace, this);
    Grava = pictureButton({QStringLiteral("Grava"), QStringLiteral("Lançar"), QStringLiteral("Efetua o Lançamento")},
                          QStyle::SP_DialogSaveButton, ButtonFace, this);
    Altera = pictureButton({QStringLiteral("Altera"), QStringLiteral("Alterar"), QStringLiteral("Efetua a Alteração")},
                           QStyle::SP_BrowserReload, ButtonFace, this);
    Exclui = pictureButton({QStringLiteral("Exclui"), QStringLiteral("Excluir"), QStringLiteral("Deleta o Pagamento")},
                           QStyle::SP_TrashIcon, ButtonFace, this);
    // Changing or deleting needs a picked payment, so both buttons start disabled; pickedMode
    // later toggles them through showPickState.
    Altera->setEnabled(false);
    Exclui->setEnabled(false);

    OptBanco = optionButton(QStringLiteral("OptBanco"), QStringLiteral("Recursos no banco"), this);
    OptDinheiro = optionButton(QStringLiteral("OptDinheiro"), QStringLiteral("Em dinheiro"), this);
    origins_ = exclusiveGroup({OptBanco, OptDinheiro}, this);
    auto *origins = new QVBoxLayout;
    origins->addWidget(OptBanco);
    origins->addWidget(OptDinheiro);

    CBAno = editableList(QStringLiteral("CBAno"), QStringLiteral("Define o Ano"), this);
    CBAno->setFixedWidth(twips(1000));
    DTPData = datePicker(QStringLiteral("DTPData"), QStringLiteral("Define a Data"), this);
    QFont large = DTPData->font();
    large.setPointSize(12);
    DTPData->setFont(large);
    DTPData->setMinimumWidth(twips(1950));

    auto *bottom = new QHBoxLayout;
    for (QWidget *b : std::initializer_list<QWidget *>{limpa, volta, Grava, Altera, Exclui})
        bottom->addWidget(b);
    bottom->addSpacing(twips(120));
    bottom->addLayout(origins);
    bottom->addSpacing(twips(120));
    bottom->addWidget(new QLabel(QStringLiteral("Ano"), this));
    bottom->addWidget(CBAno);
    bottom->addWidget(new QLabel(QStringLiteral("Data"), this));
    bottom->addWidget(DTPData);
    bottom->addStretch();

    LstEditSustento = new ListView(this);
    LstEditSustento->setObjectName(QStringLiteral("LstEditSustento"));
    QList<ListColumn> columns;
    for (const PaymentColumn &c : paymentColumns())
        columns << c.column;
    LstEditSustento->setColumns(columns);
    // Rows are kept ordered by the hidden key in column 28, whatever order stipendsOf returns them
    // in.
    LstEditSustento->sortBy(Column::SortKey, Qt::AscendingOrder);
    LstEditSustento->setFixedHeight(twips(1800));

    // Hidden box that holds the number of the payment in view: the next number at load, the picked
    // one after a row click, and the assigned one after "Lançar".
    registro = hiddenBox(QStringLiteral("registro"), this);

    auto *window = new QVBoxLayout(this);
    window->addLayout(pastorRow);
    window->addWidget(amounts_);
    window->addStretch();
    window->addLayout(bottom);
    window->addWidget(LstEditSustento);
    // Tab moves from the pastor box straight to the Côngruas amount box.
    setTabOrder(CBNome, amounts_->box(Box::Congruas));
}

void UsrCongruas::connectHandlers()
{
    // activated fires only on a user's choice, so the programmatic index changes in limpar do not
    // relist the payments.
    connect(CBNome, &QComboBox::activated, this, [this] { CBNome_Click(); });
    connect(LstEditSustento, &ListView::itemClicked, this, [this](ListItem *item) { LstEditSustento_ItemClick(item); });
    connect(limpa, &QAbstractButton::clicked, this, [this] { Limpa_Click(); });
    connect(volta, &QAbstractButton::clicked, this, [this] {
        trapErrors(Label, QStringLiteral("volta_Click"), [this](int &line) {
            line = 10;
            close();
        });
    });
    connect(Grava, &QAbstractButton::clicked, this, [this] { Grava_Click(); });
    connect(Altera, &QAbstractButton::clicked, this, [this] { Altera_Click(); });
    connect(Exclui, &QAbstractButton::clicked, this, [this] { Exclui_Click(); });
}

void UsrCongruas::Form_Load()
{
    trapErrors(Label, QStringLiteral("Form_Load"), [this](int &line) {
        line = 10;
        centreOnScreen(this);
        line = 20;
        LoadIgreja();
        line = 30;
        limpar();
        line = 40;
        ConnectDB();
        Connection &db = GlobalConnection();
        fillList(CBNome, stipendPastorNames(db));
        line = 50;
        // Keeps the year text across the refill, so reloading the list does not lose what was
        // shown.
        const QString year = CBAno->currentText();
        fillList(CBAno, columnTexts(db.query(QStringLiteral("SELECT ano FROM TBAnos ORDER BY ano, Codigo")),
                                    QStringLiteral("ano")));
        CBAno->setEditText(year);
        line = 60;
        const std::optional<qint64> next = nextStipendNumber(db);
        // An empty box means the counter has no row; "Lançar" then refuses with NoCounter.
        registro->setText(next ? QString::number(*next) : QString());
        FechaDB();
    });
}

void UsrCongruas::CBNome_Click()
{
    trapErrors(Label, QStringLiteral("CBNome_Click"), [this](int &line) {
        line = 10;
        // An empty year lists the pastor's payments from every year.
        listPayments(QString());
        line = 30;
        if (LstEditSustento->rowCount() == 0)
            return;
        // The choice shows the origin of the pastor's first payment.
        const QString origem = LstEditSustento->rowTexts(0).value(26);
        if (origem == StipendOrigin::Dinheiro)
            OptDinheiro->setChecked(true);
        else if (origem == StipendOrigin::Banco)
            OptBanco->setChecked(true);
    });
}

void UsrCongruas::listPayments(const QString &ano)
{
    LstEditSustento->clear();
    ConnectDB();
    const QList<StoredStipend> payments = stipendsOf(GlobalConnection(), CBNome->currentText(), ano);
    FechaDB();
    for (const StoredStipend &stored : payments)
        LstEditSustento->addRow(listRow(stored));
}

void UsrCongruas::edita_Click()
{
    trapErrors(Label, QStringLiteral("edita_Click"), [this](int &line) {
        line = 10;
        if (CBNome->currentText().isEmpty()) {
            showMessage(StipendMessages::NoPastorToList, MsgIcon::Critical);
            return;
        }
        line = 20;
        // Lists only the payments from the year of the date box.
        listPayments(QString::number(DTPData->date().year()));
    });
}

void UsrCongruas::LstEditSustento_ItemClick(ListItem *item)
{
    trapErrors(Label, QStringLiteral("LstEditSustento_ItemClick"), [this, item](int &line) {
        line = 10;
        if (!item)
            return;
        const QString number = item->text(Column::Registro);
        // The number is shown before loading, so it remains in the box even when the payment turns
        // out to be gone.
        registro->setText(number);
        line = 20;
        if (!LoadSustentoRegistro(number.toLongLong())) {
            showMessage(StipendMessages::Gone, MsgIcon::Critical);
            return;
        }
        line = 30;
        // picked_ is set only after a successful load, so a vanished payment never becomes the
        // target of "Alterar" or "Excluir".
        picked_ = number.toLongLong();
        pickedMode(true);
    });
}

// The payment of that number into the window: its date, its origin and every box as stored.
bool UsrCongruas::LoadSustentoRegistro(qint64 number)
{
    ConnectDB();
    const std::optional<StoredStipend> stored = stipendNumbered(GlobalConnection(), number);
    FechaDB();
    if (!stored)
        return false;
    DTPData->setDate(fromIsoDate((*stored)[QStringLiteral("Data")]));
    // The three totals are handed over as stored (bruto, Descontos, Liquido), not worked out again
    // from the boxes.
    amounts_->load(storedTexts(*stored), {(*stored)[QStringLiteral("bruto")], (*stored)[QStringLiteral("Descontos")],
                                          (*stored)[QStringLiteral("Liquido")]});
    const QString origem = (*stored)[QStringLiteral("origem")];
    if (origem == StipendOrigin::Dinheiro)
        OptDinheiro->setChecked(true);
    else if (origem == StipendOrigin::Banco)
        OptBanco->setChecked(true);
    else
        clearOptions(origins_);
    return true;
}

void UsrCongruas::pickedMode(bool picked)
{
    showPickState(Grava, Altera, Exclui, picked);
    // Only a release clears the number; picking keeps whatever picked_ was set to just before.
    if (!picked)
        picked_.reset();
}

void UsrCongruas::Limpa_Click()
{
    trapErrors(Label, QStringLiteral("Limpa_Click"), [this](int &line) {
        line = 10;
        pickedMode(false);
        line = 20;
        limpar();
    });
}

void UsrCongruas::limpar()
{
    amounts_->clear();
    CBNome->setCurrentIndex(-1);
    CBNome->clearEditText();
}

StipendForm UsrCongruas::stipendForm() const
{
    StipendForm form;
    form.texts = amounts_->texts();
    form.data = DTPData->date();
    // An empty origin when neither option is checked makes prepareStipend refuse the payment.
    form.origem = OptBanco->isChecked() ? StipendOrigin::Banco
                  : OptDinheiro->isChecked() ? StipendOrigin::Dinheiro
                                             : QString();
    form.pastor = CBNome->currentText();
    return form;
}

void UsrCongruas::refuse(const StipendRefusal &refusal)
{
    showMessage(refusal.message, MsgIcon::Critical);
    // A refusal with StipendFocus::None only shows the message.
    if (refusal.focus == StipendFocus::Pastor)
        CBNome->setFocus();
    else if (refusal.focus == StipendFocus::Box)
        amounts_->box(refusal.box)->setFocus();
    else if (refusal.focus == StipendFocus::Date)
        DTPData->setFocus();
}

std::optional<StipendPayment> UsrCongruas::checkedPayment()
{
    ConnectDB();
    auto prepared = prepareStipend(GlobalConnection(), stipendForm());
    if (const auto *refused = std::get_if<StipendRefusal>(&prepared)) {
        FechaDB();
        refuse(*refused);
        return std::nullopt;
    }
    // On this path the database stays open; the caller writes through GlobalConnection() and then
    // calls FechaDB.
    return std::get<StipendPayment>(std::move(prepared));
}

void UsrCongruas::Grava_Click()
{
    trapErrors(Label, QStringLiteral("Grava_Click"), [this](int &line) {
        line = 10;
        // A picked payment can only be changed or deleted; "Lançar" ignores it until "Limpar".
        if (picked_)
            return;
        const std::optional<StipendPayment> payment = checkedPayment();
        if (!payment)
            return;
        line = 20;
        // Checked here because postStipend raises when the counter has no row; this way the user
        // sees a message instead of an error report.
        if (!nextStipendNumber(GlobalConnection())) {
            FechaDB();
            showMessage(StipendMessages::NoCounter, MsgIcon::Critical);
            return;
        }
        line = 30;
        const qint64 number = postStipend(GlobalConnection(), *payment);
        FechaDB();
        // Shows the number the payment actually received, which can be past the counter when the
        // counter lagged behind stored numbers.
        registro->setText(QString::number(number));
        line = 40;
        showMessage(StipendMessages::Posted, MsgIcon::Information);
        line = 50;
        // The pick is not touched because "Lançar" runs only when nothing is picked.
        limpar();
    });
}

void UsrCongruas::Altera_Click()
{
    trapErrors(Label, QStringLiteral("Altera_Click"), [this](int &line) {
        line = 10;
        if (!picked_)
            return;
        const std::optional<StipendPayment> payment = checkedPayment();
        if (!payment)
            return;
        line = 20;
        // The payment keeps the picked number; only its figures, date, origin and pastor are
        // replaced.
        const bool changed = repostStipend(GlobalConnection(), *picked_, *payment);
        FechaDB();
        // A payment deleted elsewhere leaves the pick and the boxes in place, so the user can see
        // what was being changed.
        if (!changed) {
            showMessage(StipendMessages::Gone, MsgIcon::Critical);
            return;
        }
        line = 30;
        showMessage(StipendMessages::Changed, MsgIcon::Information);
        line = 40;
        limpar();
        pickedMode(false);
    });
}

void UsrCongruas::Exclui_Click()
{
    trapErrors(Label, QStringLiteral("Exclui_Click"), [this](int &line) {
        line = 10;
        if (!picked_)
            return;
        // The default answer is No; any answer other than Yes cancels the deletion.
        if (askYesNo(StipendMessages::ConfirmDelete, MsgIcon::None, QString(), MsgAnswer::No) != MsgAnswer::Yes)
            return;
        line = 20;
        ConnectDB();
        // The database is opened here because, unlike the other writes, deletion skips
        // checkedPayment.
        const bool deleted = deleteStipend(GlobalConnection(), *picked_);
        FechaDB();
        showMessage(deleted ? StipendMessages::Deleted : StipendMessages::Gone,
                    deleted ? MsgIcon::Information : MsgIcon::Critical);
        line = 30;
        // Relists before limpar, because edita_Click reads the pastor name that limpar clears and
        // refuses with NoPastorToList when it is empty.
        edita_Click();
        line = 40;
        limpar();
        pickedMode(false);
    });
}
