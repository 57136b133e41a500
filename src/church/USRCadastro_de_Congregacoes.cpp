/*
 * Runs the congregations register window: a panel of boxes, a row of action buttons and a list of
 * every stored congregation. Clicking a list row copies it into the boxes and keeps its Codigo and
 * name in the hidden CBCodigo and conferenome. The click also enables Altera and Exclui and
 * disables Cadastra; limpar reverses all of this. Each action reads the boxes into a
 * CongregationRecord, checks the name with congregationNameRefusal, and hands the write to
 * CongregationRules. It then clears the boxes and reloads the list. Every handler runs inside
 * trapErrors, which receives the window's label, the handler's name and the `line` step marker by
 * reference.
 */
#include "church/USRCadastro_de_Congregacoes.h"

#include "church/ChurchWidgets.h"
#include "church/CongregationListReport.h"
#include "common/ErrorReport.h"
#include "common/ForceCase.h"
#include "common/ImageButton.h"
#include "common/ListView.h"
#include "common/MaskedBox.h"
#include "common/PhoneMasks.h"
#include "common/Platform.h"
#include "common/WindowWidgets.h"
#include "common/report/ChurchHeading.h"
#include "db/Module1.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
const QString WindowName = QStringLiteral("USRCadastro_de_Congregacoes");
const QString Label = formLabel(WindowName);

// Positions of the texts in a list row. They must match both listColumns and the order in which
// LoadCongregacao adds texts, so a column inserted in one of these places must be inserted in all
// three.
enum ListPosition { ColCodigo = 0, ColNome, ColEndereco, ColBairro, ColTelefone, ColCelular, ColEmail, ColCidade, ColUf };

const QList<ListColumn> &listColumns()
{
    // Codigo, CAMPO and TITULAR get a width of 0. LoadCongregacao always fills the last two with
    // empty text.
    static const QList<ListColumn> columns = {
        {QStringLiteral("Codigo"), 0},
        {QStringLiteral("CONGREGAÇÃO"), 3640},
        {QStringLiteral("ENDEREÇO"), 3240},
        {QStringLiteral("BAIRRO"), 2300},
        {QStringLiteral("TELEFONE"), 1840},
        {QStringLiteral("CELULAR"), 1840},
        {QStringLiteral("EMAIL"), 1500},
        {QStringLiteral("CIDADE"), 1840},
        {QStringLiteral("UF"), 740, Qt::AlignHCenter},
        {QStringLiteral("CAMPO"), 0},
        {QStringLiteral("TITULAR"), 0},
    };
    return columns;
}
}

USRCadastro_de_Congregacoes::USRCadastro_de_Congregacoes(QWidget *parent) : QDialog(parent)
{
    makeFixedWindow(this, WindowName, QStringLiteral("Cadastro de Congregações"), QSize(10410, 7770));
    buildControls();
    // The controls must exist before Form_Load fills their lists.
    Form_Load();
}

void USRCadastro_de_Congregacoes::buildControls()
{
    QFrame *panel = panelFrame(QStringLiteral("Painel"), this);

    // CBNome is both the box for the name and a list of the names registered when the window
    // opened.
    CBNome = inBoxFont(editableList(QStringLiteral("CBNome"), QStringLiteral("Nome da Congregação"), panel));
    txtendereco = textBox(QStringLiteral("txtendereco"), panel, QStringLiteral("Endereço"));
    txtbairro = textBox(QStringLiteral("txtbairro"), panel, QStringLiteral("Bairro"));
    // Telephone and mobile are masked boxes, and record() reads their storedText rather than their
    // shown text.
    txttelefone = new MaskedBox(QStringLiteral("txttelefone"), telephoneMaskSpec(), panel);
    txtcelular = new MaskedBox(QStringLiteral("txtcelular"), mobileMaskSpec(), panel);
    txtemail = textBox(QStringLiteral("txtemail"), panel);
    txtemail->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtcidade = textBox(QStringLiteral("txtcidade"), panel);
    CBUF = inBoxFont(editableList(QStringLiteral("CBUF"), QString(), panel));
    for (MaskedBox *box : {txttelefone, txtcelular})
        inBoxFont(box);
    txttelefone->setJumpTarget(txtcelular);
    txtcelular->setJumpTarget(txtemail);

    attachForceCase(CBNome, LetterCase::Upper);
    for (QLineEdit *box : {txtendereco, txtbairro, txtcidade})
        attachForceCase(box, LetterCase::Upper);
    attachForceCase(txtemail, LetterCase::Lower);

    auto *grid = new QGridLayout;
    // Each field is a label plus its box placed at the given grid cell. The span lets a box cover
    // several columns; the name, for example, spans 5.
    auto place = [&](int row, int column, const char *label, QWidget *box, int span = 1) {
        addLabelledField(grid, row, column, fieldLabel(QString::fromUtf8(label), panel), box, span);
    };
    place(0, 0, "Nome ", CBNome, 5);
    place(1, 0, "Endereço", txtendereco, 3);
    place(1, 4, "Bairro", txtbairro);
    place(2, 0, "Telefone", txttelefone);
    place(2, 2, "Celular", txtcelular);
    place(2, 4, "E-mail.:", txtemail);
    place(3, 0, "Cidade", txtcidade, 3);
    place(3, 4, "UF", CBUF);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);

    Altera = actionButton(StandardButtons::Altera, QStyle::SP_FileDialogDetailedView, panel);
    Exclui = actionButton(StandardButtons::Exclui, QStyle::SP_TrashIcon, panel);
    Limpa = actionButton(StandardButtons::Limpa, QStyle::SP_DialogResetButton, panel);
    Cadastra = actionButton(StandardButtons::Cadastra, QStyle::SP_DialogSaveButton, panel);
    Imprimir = actionButton(StandardButtons::Imprimir, QStyle::SP_FileDialogContentsView, panel);
    // Edit and delete start disabled and are enabled only by a click on a list row.
    Altera->setEnabled(false);
    Exclui->setEnabled(false);

    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addLayout(grid);
    panelLayout->addLayout(centredRow({Altera, Exclui, Limpa, Cadastra, Imprimir}));

    LstCongegacoes = new ListView(this);
    LstCongegacoes->setObjectName(QStringLiteral("LstCongegacoes"));
    LstCongegacoes->setFont(listFont());
    LstCongegacoes->setColumns(listColumns());
    attachColumnSort(LstCongegacoes);

    // Hidden holders of the picked row. conferenome keeps the name as picked and CBCodigo keeps
    // its Codigo, for pickedCodigo, the edit and the delete.
    conferenome = hiddenBox(QStringLiteral("conferenome"), this);
    CBCodigo = hiddenList(QStringLiteral("CBCodigo"), this);

    QWidget *order[] = {CBNome, txtendereco, txtbairro, txttelefone, txtcelular, txtemail, txtcidade, CBUF,
                        Altera, Exclui, Limpa, Cadastra, Imprimir, LstCongegacoes};
    // Links each control to the next in the array. Starting at index 1 pairs every control with
    // its predecessor exactly once.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(LstCongegacoes, 1);

    connect(LstCongegacoes, &ListView::itemClicked, this,
            [this](ListItem *item) { LstCongegacoes_ItemClick(item); });
    connect(Cadastra, &ImageButton::clicked, this, [this] { Cadastra_Click(); });
    connect(Altera, &ImageButton::clicked, this, [this] { Altera_Click(); });
    connect(Exclui, &ImageButton::clicked, this, [this] { Exclui_Click(); });
    connect(Limpa, &ImageButton::clicked, this, [this] { Limpa_Click(); });
    connect(Imprimir, &ImageButton::clicked, this, [this] { Imprimir_Click(); });
}

void USRCadastro_de_Congregacoes::Form_Load()
{
    trapErrors(Label, QStringLiteral("Form_Load"), [this](int &line) {
        line = 10;
        centreOnScreen(this);
        line = 20;
        CBUF->clear();
        CBNome->clear();
        line = 30;
        // The names registered when the window opens; the list below follows every change.
        fillList(CBNome, columnTexts(congregationRows(), QStringLiteral("congregacao")));
        line = 40;
        ConnectDB();
        // The UF list comes from TBUF in stored order.
        const Rows states = GlobalConnection().query(QStringLiteral("Select uf from TBUF ORDER BY Codigo"));
        FechaDB();
        fillList(CBUF, columnTexts(states, QStringLiteral("uf")));
        line = 50;
        LoadCongregacao();
    });
}

void USRCadastro_de_Congregacoes::LoadCongregacao()
{
    trapErrors(Label, QStringLiteral("LoadCongregação"), [this](int &line) {
        line = 10;
        LstCongegacoes->clear();
        line = 20;
        // Adds one list row per stored congregation in Codigo order, with texts in ListPosition
        // order followed by two empty texts for CAMPO and TITULAR.
        for (const Row &row : congregationRows())
            LstCongegacoes->addRow({row.text(QStringLiteral("Codigo")), row.text(QStringLiteral("congregacao")),
                                    row.text(QStringLiteral("endereco")), row.text(QStringLiteral("bairro")),
                                    row.text(QStringLiteral("telefone")), row.text(QStringLiteral("Celular")),
                                    row.text(QStringLiteral("Email")), row.text(QStringLiteral("Cidade")),
                                    row.text(QStringLiteral("uf")), QString(), QString()});
    });
}

void USRCadastro_de_Congregacoes::limpar()
{
    trapErrors(Label, QStringLiteral("limpar"), [this](int &line) {
        line = 10;
        CBNome->clearEditText();
        txtendereco->clear();
        txtbairro->clear();
        txtcidade->clear();
        CBUF->clearEditText();
        txtemail->clear();
        line = 20;
        // The masked boxes are reset to their placeholders instead of being emptied.
        txttelefone->showPlaceholder();
        txtcelular->showPlaceholder();
        line = 30;
        // Nothing is picked any more: the edit and the delete wait for a new pick.
        CBCodigo->clearEditText();
        conferenome->clear();
        Altera->setEnabled(false);
        Exclui->setEnabled(false);
        Cadastra->setEnabled(true);
    });
}

void USRCadastro_de_Congregacoes::LstCongegacoes_ItemClick(ListItem *item)
{
    trapErrors(Label, QStringLiteral("LstCongegacoes_ItemClick"), [this, item](int &line) {
        line = 10;
        // The buttons are switched before the null test. With no item, the boxes and the picked
        // Codigo stay as they were.
        Cadastra->setEnabled(false);
        Altera->setEnabled(true);
        Exclui->setEnabled(true);
        line = 20;
        if (!item)
            return;
        line = 30;
        CBCodigo->setEditText(item->text(ColCodigo));
        CBNome->setEditText(item->text(ColNome));
        // conferenome keeps the picked name apart from CBNome, which the user may edit. The edit
        // compares the two names to detect a rename.
        conferenome->setText(item->text(ColNome));
        txtendereco->setText(item->text(ColEndereco));
        txtbairro->setText(item->text(ColBairro));
        txttelefone->setText(item->text(ColTelefone));
        txtcelular->setText(item->text(ColCelular));
        txtemail->setText(item->text(ColEmail));
        txtcidade->setText(item->text(ColCidade));
        CBUF->setEditText(item->text(ColUf));
    });
}

CongregationRecord USRCadastro_de_Congregacoes::record() const
{
    // The texts follow CongregationRecord's member order, and the masked boxes give their
    // storedText.
    return {CBNome->currentText(),     txtendereco->text(),   txtbairro->text(), txttelefone->storedText(),
            txtemail->text(),          txtcidade->text(),     CBUF->currentText(), txtcelular->storedText()};
}

bool USRCadastro_de_Congregacoes::refused(const QString &name, qint64 ownCodigo)
{
    const QString refusal = congregationNameRefusal(name, ownCodigo);
    if (refusal.isEmpty())
        return false;
    showMessage(refusal, MsgIcon::Critical);
    return true;
}

qint64 USRCadastro_de_Congregacoes::pickedCodigo() const
{
    // An empty CBCodigo converts to 0, which the edit and the delete take to mean that nothing is
    // picked.
    return CBCodigo->currentText().toLongLong();
}

void USRCadastro_de_Congregacoes::Cadastra_Click()
{
    trapErrors(Label, QStringLiteral("Cadastra_Click"), [this](int &line) {
        line = 10;
        takeFocus(Cadastra);
        const CongregationRecord r = record();
        line = 20;
        // A new row has no Codigo, so passing 0 makes any stored row with the same name a refusal.
        if (refused(r.congregacao, 0))
            return;
        line = 30;
        // A failure throws out of the lambda, so no success message is shown and the boxes keep
        // their texts.
        registerCongregation(r);
        line = 60;
        showMessage(QStringLiteral("Cadastro da Congregação ") + r.congregacao + QStringLiteral(" efetuado com sucesso."),
                    MsgIcon::Exclamation);
        line = 80;
        limpar();
        LoadCongregacao();
    });
}

void USRCadastro_de_Congregacoes::Altera_Click()
{
    trapErrors(Label, QStringLiteral("Altera_Click"), [this](int &line) {
        line = 10;
        takeFocus(Altera);
        const qint64 codigo = pickedCodigo();
        // When nothing is picked, the click does nothing.
        if (codigo == 0)
            return;
        const CongregationRecord r = record();
        line = 20;
        // Passing the picked Codigo lets the row keep its own name without being refused.
        if (refused(r.congregacao, codigo))
            return;
        line = 30;
        // The name as picked, not the edited one, tells editCongregation whether this is a rename.
        // For example, picked "SEDE" with the box now reading "SEDE NOVA" carries the accounts and
        // tithers over to the new name.
        editCongregation(codigo, conferenome->text(), r);
        line = 50;
        showMessage(QStringLiteral("Alteração cadastral da Congregação ") + r.congregacao
                        + QStringLiteral(" efetuada com sucesso"),
                    MsgIcon::Exclamation);
        line = 60;
        limpar();
        // editCongregation stores the row anew, so after the reload it shows last in the list.
        LoadCongregacao();
    });
}

void USRCadastro_de_Congregacoes::Exclui_Click()
{
    trapErrors(Label, QStringLiteral("Exclui_Click"), [this](int &line) {
        line = 10;
        takeFocus(Exclui);
        const qint64 codigo = pickedCodigo();
        if (codigo == 0)
            return;
        // Only a Yes answer goes on to the delete.
        if (askYesNo(QStringLiteral("Confirma exclusão da Congregação?"), MsgIcon::None) != MsgAnswer::Yes)
            return;
        line = 20;
        deleteCongregation(codigo, conferenome->text());
        line = 40;
        // The list is reloaded first, and limpar then clears the boxes and the picked Codigo.
        LoadCongregacao();
        limpar();
    });
}

void USRCadastro_de_Congregacoes::Limpa_Click()
{
    trapErrors(Label, QStringLiteral("Limpa_Click"), [this](int &line) {
        line = 10;
        limpar();
    });
}

void USRCadastro_de_Congregacoes::Imprimir_Click()
{
    trapErrors(Label, QStringLiteral("Imprimir_Click"), [this](int &line) {
        line = 10;
        takeFocus(Imprimir);
        // The heading is read before the empty-list test, so it is read even when nothing will be
        // printed.
        const ChurchHeading heading = ChurchHeading::read();
        line = 20;
        // The report is built from the list as shown rather than from the database, so a sorted
        // list prints in its shown order.
        if (LstCongegacoes->rowCount() == 0) {
            showMessage(QStringLiteral("Não há relatório na lista."), MsgIcon::Critical);
            return;
        }
        line = 30;
        QList<CongregationListLine> lines;
        for (int i = 0; i < LstCongegacoes->rowCount(); ++i) {
            const QStringList texts = LstCongegacoes->rowTexts(i);
            // value() yields empty text for a missing position, so a short row prints blanks
            // instead of failing.
            lines.append({texts.value(ColNome), texts.value(ColEmail), texts.value(ColTelefone), texts.value(ColCidade)});
        }
        line = 40;
        // The rows go to the report table TBRelCongregacoes, which is laid out by DRCongregacoes.
        ReportFillAndShow(QStringLiteral("TBRelCongregacoes"), congregationListRows(heading, lines), DRCongregacoes());
    });
}
