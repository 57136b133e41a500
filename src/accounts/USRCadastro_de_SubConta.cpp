#include "accounts/USRCadastro_de_SubConta.h"

#include "accounts/ClassRules.h"
#include "accounts/WindowParts.h"
#include "common/ErrorReport.h"
#include "common/ForceCase.h"
#include "common/ListView.h"
#include "common/Platform.h"
#include "common/Twips.h"
#include "db/Module1.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace accounts;

namespace {

const QString WindowName = QStringLiteral("USRCadastro_de_SubConta");
const QString Label = formLabel(WindowName);

enum Column { ColCodigo = 0, ColSubconta = 1, ColTipo = 2, ColVinculo = 3 };

} // namespace

USRCadastro_de_SubConta::USRCadastro_de_SubConta(QWidget *parent) : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Cadastro de Enquadramento Contábil"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    buildControls();
    setFixedSize(twips(9600), twips(7800));
    Form_Load();
}

void USRCadastro_de_SubConta::buildControls()
{
    auto *nameLabel = new QLabel(QStringLiteral("Enquadrameno...."), this);
    CBNome = editableList(this, QStringLiteral("CBNome"));
    CBNome->setToolTip(QStringLiteral("Enquadramento Contábel"));
    attachForceCase(CBNome, LetterCase::Upper, QStringLiteral("CBNome_Change"));

    Option1 = new QRadioButton(QStringLiteral("Débito"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Crédito"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    typePair = new QButtonGroup(this);
    typePair->addButton(Option1);
    typePair->addButton(Option2);

    Exclui = imageButton(this, QStringLiteral("Exclui"), QStringLiteral("Excluir"), QStringLiteral("Deleta o Registro"),
                         QStyle::SP_TrashIcon);
    Limpa = imageButton(this, QStringLiteral("Limpa"), QStringLiteral("Limpar"), QStringLiteral("Limpa os campos"),
                        QStyle::SP_DialogResetButton);
    Cadastra = imageButton(this, QStringLiteral("Cadastra"), QStringLiteral("Cadastrar"),
                           QStringLiteral("Efetua o Cadastramento"), QStyle::SP_DialogSaveButton);

    LstEnquadramento = new ListView(this);
    LstEnquadramento->setObjectName(QStringLiteral("LstEnquadramento"));
    LstEnquadramento->setColumns({{QString(), 0},
                                  {QStringLiteral("ENQUADRAMENTO"), 4600},
                                  {QStringLiteral("D/C"), 700, Qt::AlignHCenter},
                                  {QStringLiteral("VÍNCULO"), 3200}});

    CBCodigo = new QComboBox(this);
    CBCodigo->setObjectName(QStringLiteral("CBCodigo"));
    CBCodigo->setEditable(true);
    CBCodigo->hide();

    auto *fields = new QGridLayout;
    fields->addWidget(nameLabel, 0, 0);
    fields->addWidget(CBNome, 0, 1);
    auto *pair = new QHBoxLayout;
    pair->addWidget(Option1);
    pair->addWidget(Option2);
    pair->addStretch();
    fields->addLayout(pair, 1, 1);
    fields->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QToolButton *button : {Exclui, Limpa, Cadastra})
        buttons->addWidget(button);
    buttons->addStretch();

    auto *main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addLayout(buttons);
    main->addWidget(LstEnquadramento, 1);

    connect(CBNome, qOverload<int>(&QComboBox::activated), this, [this] { CBNome_Click(); });
    connect(Cadastra, &QToolButton::clicked, this, [this] { Cadastra_Click(); });
    connect(Exclui, &QToolButton::clicked, this, [this] { Exclui_Click(); });
    connect(Limpa, &QToolButton::clicked, this, [this] { Limpa_Click(); });
    connect(LstEnquadramento, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { LstEnquadramento_ItemClick(item); });
    attachColumnSort(LstEnquadramento, QStringLiteral("LstEnquadramento_ColumnClick"));
}

void USRCadastro_de_SubConta::Form_Load()
{
    Exclui->setEnabled(false);
    trapErrors(Label, QStringLiteral("Form_Load"), [this](int &line) {
        line = 10;
        centreOnScreen(this);
        line = 20;
        ConnectDB();
        const QStringList names = classNames(GlobalConnection());
        FechaDB();
        fillList(CBNome, names);
        line = 30;
        LoadSubConta();
    });
}

void USRCadastro_de_SubConta::LoadSubConta()
{
    trapErrors(Label, QStringLiteral("LoadSubConta"), [this](int &line) {
        line = 10;
        LstEnquadramento->clear();
        line = 20;
        ConnectDB();
        const QList<SubContaRow> rows = allClasses(GlobalConnection());
        FechaDB();
        line = 30;
        for (const SubContaRow &row : rows)
            LstEnquadramento->addRow({QString::number(row.Codigo), row.subconta, row.tipo, row.vinculo});
    });
}

void USRCadastro_de_SubConta::LoadSubContaIndividual()
{
    trapErrors(Label, QStringLiteral("LoadSubContaIndividual"), [this](int &line) {
        line = 10;
        LstEnquadramento->clear();
        line = 20;
        ConnectDB();
        const QList<SubContaRow> rows = classesMatching(GlobalConnection(), CBNome->currentText());
        FechaDB();
        line = 30;
        for (const SubContaRow &row : rows)
            LstEnquadramento->addRow({QString::number(row.Codigo), row.subconta, row.tipo, row.vinculo});
    });
}

QString USRCadastro_de_SubConta::tickedType() const
{
    if (Option1->isChecked())
        return TipoDC::Debito;
    if (Option2->isChecked())
        return TipoDC::Credito;
    return QString();
}

void USRCadastro_de_SubConta::Cadastra_Click()
{
    trapErrors(Label, QStringLiteral("Cadastra_Click"), [this](int &line) {
        line = 10;
        const QString typed = CBNome->currentText();
        const QString tipo = tickedType();
        line = 20;
        ConnectDB();
        const std::optional<Refusal> refused = checkNewClass(GlobalConnection(), typed, tipo);
        FechaDB();
        if (refused) {
            if (refused->duplicateName)
                LoadSubContaIndividual();
            showMessage(refused->message, refused->icon);
            if (refused->focus == FocusField::Name)
                CBNome->setFocus();
            return;
        }
        line = 30;
        const SubContaRow row = newClassRow(typed, tipo);
        ConnectDB();
        appendSubConta(GlobalConnection(), row);
        FechaDB();
        line = 40;
        showMessage(QStringLiteral("Cadastro do Enquadramento ") + row.subconta +
                        QStringLiteral(" efetuado com sucesso."),
                    MsgIcon::Exclamation);
        line = 50;
        limpar();
        LoadSubConta();
    });
}

void USRCadastro_de_SubConta::Exclui_Click()
{
    trapErrors(Label, QStringLiteral("Exclui_Click"), [this](int &line) {
        line = 10;
        if (CBCodigo->currentText().isEmpty())
            return;
        if (askYesNo(QStringLiteral("Confirma exclusão?"), MsgIcon::None) != MsgAnswer::Yes)
            return;
        line = 20;
        ConnectDB();
        const QString deleted = deleteClass(GlobalConnection(), CBCodigo->currentText().toLongLong());
        FechaDB();
        line = 30;
        showMessage(QStringLiteral("Exclusão DO Enquadramento ") + deleted + QStringLiteral(" efetuada com sucesso."),
                    MsgIcon::Exclamation);
        line = 40;
        limpar();
        LoadSubConta();
    });
}

void USRCadastro_de_SubConta::limpar()
{
    trapErrors(Label, QStringLiteral("limpar"), [this](int &line) {
        line = 10;
        CBNome->setEditText(QString());
        untickPair(typePair);
        line = 20;
        // Nothing is picked any more: back to registering until a row is picked again.
        CBCodigo->setEditText(QString());
        Exclui->setEnabled(false);
        Cadastra->setEnabled(true);
    });
}

void USRCadastro_de_SubConta::Limpa_Click()
{
    trapErrors(Label, QStringLiteral("Limpa_Click"), [this](int &line) {
        line = 10;
        limpar();
    });
}

void USRCadastro_de_SubConta::CBNome_Click()
{
    trapErrors(Label, QStringLiteral("CBNome_Click"), [this](int &line) {
        line = 10;
        LoadSubConta();
    });
}

void USRCadastro_de_SubConta::LstEnquadramento_ItemClick(QTreeWidgetItem *item)
{
    trapErrors(Label, QStringLiteral("LstEnquadramento_ItemClick"), [&](int &line) {
        line = 10;
        Cadastra->setEnabled(false);
        Exclui->setEnabled(true);
        if (LstEnquadramento->rowCount() == 0 || !item)
            return;
        line = 20;
        CBCodigo->setEditText(item->text(ColCodigo));
        CBNome->setEditText(item->text(ColSubconta));
        line = 30;
        if (item->text(ColTipo) == TipoDC::Debito)
            Option1->setChecked(true);
        else if (item->text(ColTipo) == TipoDC::Credito)
            Option2->setChecked(true);
    });
}
