/*
 * Manages users, their passwords and their rights in three modes: register a new user, change a
 * user's password, or change a user's rights. Picking a name lists that name's rows, ticks the
 * boxes for the first row's rights, and remembers that row's key and name. Altera acts on that key
 * only while the name shown is still the picked one. The right boxes are built from
 * rightColumns(), each looked up in this window's own map. tickedRights() turns the ticked boxes
 * back into right names for addUser and changeRights. Whenever registering or Altera runs through,
 * the name list is refilled, which forgets the pick, and the user list is reloaded.
 */
#include "users/USRCadastro_de_Senhas.h"

#include "common/AppError.h"
#include "common/ErrorReport.h"
#include "common/ImageButton.h"
#include "common/ListView.h"
#include "common/Password.h"
#include "common/Platform.h"
#include "common/Rights.h"
#include "common/Twips.h"
#include "common/WindowWidgets.h"
#include "users/UserRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString Name = QStringLiteral("USRCadastro_de_Senhas");
const QString Label = formLabel(Name);

struct RightBox {
    const char *objectName;
    const char *caption;
};

// This window's own box and caption for each right column of TBSenha.
const RightBox &rightBoxOf(const QString &right)
{
    // The map is built once and kept for the program's life, so the returned reference stays
    // valid.
    static const QMap<QString, RightBox> boxes = {
        {QStringLiteral("igreja"), {"ChkIgreja", "Cadastro Igreja"}},
        {QStringLiteral("Congregacoes"), {"ChkCongregacoes", "Cadastro Congregações"}},
        {QStringLiteral("dizimistas"), {"ChkDizimistas", "Cadastros Dizimistas"}},
        {QStringLiteral("pastores"), {"ChkPastores", "Cadastro Pastores"}},
        {QStringLiteral("Evangelistas"), {"ChkEvangelistas", "Cadastro Evangelistas"}},
        {QStringLiteral("Bolsistas"), {"ChkBolsistas", "Cadastro Bolsistas"}},
        {QStringLiteral("funcionarios"), {"ChkFuncionarios", "Cadastro Funcionários"}},
        {QStringLiteral("Contas"), {"ChkContas", "Cadastro Contas Caixa"}},
        {QStringLiteral("SubContas"), {"ChkEnquadramentos", "Cadastro Enquadramentos"}},
        {QStringLiteral("Orcamento"), {"ChkOrcamento", "Lançamentos no Orçamento"}},
        {QStringLiteral("caixa"), {"ChkCaixa", "Lançamentos Livro Caixa"}},
        {QStringLiteral("dizimos"), {"ChkDizimos", "Lançamentos de Dízimos"}},
        {QStringLiteral("Relatorios"), {"ChkRelatorios", "Relatórios"}},
        {QStringLiteral("Senhas"), {"ChkSenhas", "Senhas"}},
        {QStringLiteral("Acessos"), {"ChkAcessos", "Relatório de Acessos"}},
    };
    const auto it = boxes.constFind(right);
    // A right with no entry here throws AppError. So a right added to rightColumns() without a box
    // here stops the window from being built.
    if (it == boxes.cend())
        throw AppError(ErrorNumber::Unexpected, QStringLiteral("Direito sem caixa de marcação: %1").arg(right));
    return *it;
}

// The list's 24 columns: the key shown, the name in the 2nd, the rights from the 6th, Todos after them.
constexpr int ListColumns = 24;
constexpr int NameColumn = 1;
constexpr int FirstRightColumn = 5;

QLineEdit *passwordBox(const QString &name, const QString &tip, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setToolTip(tip);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    return box;
}

} // namespace

USRCadastro_de_Senhas::USRCadastro_de_Senhas(QWidget *parent) : QDialog(parent)
{
    makeFixedWindow(this, Name, QStringLiteral("Cadastro de Senhas"), QSize(10935, 7770), Qt::Tool);

    Option1 = optionButton(QStringLiteral("Option1"), QStringLiteral("Cadastra Usuário e Senha"), this);
    Option2 = optionButton(QStringLiteral("Option2"), QStringLiteral("Altera a senha"), this);
    Option3 = optionButton(QStringLiteral("Option3"), QStringLiteral("Altera os Acessos"), this);
    modes = exclusiveGroup({Option1, Option2, Option3}, this);

    auto *newUser = new QLabel(QStringLiteral("Novo Usuário"), this);
    QFont bold = newUser->font();
    bold.setBold(true);
    newUser->setFont(bold);

    // The name keeps its letters as typed: users are told apart by the collation, not by case.
    CBNome = editableList(QStringLiteral("CBNome"), QStringLiteral("Usuário"), this);
    Label2 = new QLabel(QStringLiteral("Senha Anterior"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtsenhaanterior = passwordBox(QStringLiteral("txtsenhaanterior"), QStringLiteral("Senha anterior"), this);
    txtsenha = passwordBox(QStringLiteral("txtsenha"), QStringLiteral("senha"), this);
    txtconfirmasenha = passwordBox(QStringLiteral("txtconfirmasenha"), QStringLiteral("confirma a senha"), this);
    // Both widgets keep their room when hidden, so hiding the previous-password row does not shift
    // the rows below it.
    for (QWidget *w : {static_cast<QWidget *>(Label2), static_cast<QWidget *>(txtsenhaanterior)}) {
        QSizePolicy keepPlace = w->sizePolicy();
        keepPlace.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keepPlace);
    }

    const QSize face(1050, 975);
    Altera = pictureButton(StandardButtons::Altera, QStyle::SP_BrowserReload, face, this);
    Limpa = pictureButton(StandardButtons::Limpa, QStyle::SP_DialogResetButton, face, this);
    // This window's register button tells of a posting, not of a registration.
    Cadastra = pictureButton({StandardButtons::Cadastra.name, StandardButtons::Cadastra.caption,
                              QStringLiteral("Efetua o Lançamento")},
                             QStyle::SP_DialogSaveButton, face, this);

    auto *rightsFrame = new QGroupBox(QStringLiteral("Acessos permitidos "), this);
    auto *rightsGrid = new QGridLayout(rightsFrame);
    // The window's own order of the boxes: "Relatórios" comes before "Senhas" and "Relatório de Acessos".
    QStringList rights = rightColumns();
    // Relatorios is removed first and then put back just before Senhas, so it appears once, at its
    // new place.
    rights.removeOne(QStringLiteral("Relatorios"));
    rights.insert(rights.indexOf(QStringLiteral("Senhas")), QStringLiteral("Relatorios"));
    for (int i = 0; i < rights.size(); ++i) {
        const RightBox &box = rightBoxOf(rights[i]);
        auto *check = new QCheckBox(QString::fromUtf8(box.caption), rightsFrame);
        check->setObjectName(QString::fromLatin1(box.objectName));
        // This map, keyed by right name, is what untickRights, tickedRights and LoadUsuariosclick
        // work through.
        rightBoxes.insert(rights[i], check);
        // The first nine boxes fill column 0, rows 0 to 8. The rest go to column 1 from row 0; for
        // example, the 11th box (i = 10) lands in row 1, column 1.
        rightsGrid->addWidget(check, i < 9 ? i : i - 9, i < 9 ? 0 : 1);
    }

    LstSenha = new ListView(this);
    LstSenha->setObjectName(QStringLiteral("LstSenha"));
    // Only the first column gets a width. The other 23 are added with width 0, so that each row
    // can carry all ListColumns texts.
    QList<ListColumn> columns = {{QStringLiteral("USUARIO"), 9500}};
    while (columns.size() < ListColumns)
        columns.append({QString(), 0});
    LstSenha->setColumns(columns);
    attachColumnSort(LstSenha);

    auto *modeRight = new QVBoxLayout;
    modeRight->addWidget(Option2);
    modeRight->addWidget(Option3);
    auto *modeRow = new QHBoxLayout;
    modeRow->addWidget(Option1, 0, Qt::AlignTop);
    modeRow->addLayout(modeRight);
    modeRow->addStretch();

    auto *form = new QGridLayout;
    addLabelledField(form, 0, 0, new QLabel(QStringLiteral("Usuário"), this), CBNome);
    addLabelledField(form, 1, 0, Label2, txtsenhaanterior);
    addLabelledField(form, 2, 0, new QLabel(QStringLiteral("Senha"), this), txtsenha);
    addLabelledField(form, 3, 0, new QLabel(QStringLiteral("Confirma Senha"), this), txtconfirmasenha);
    form->setColumnStretch(1, 1);
    for (QWidget *w : {static_cast<QWidget *>(CBNome), static_cast<QWidget *>(txtsenhaanterior),
                       static_cast<QWidget *>(txtsenha), static_cast<QWidget *>(txtconfirmasenha)})
        w->setFixedWidth(twips(2700));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Altera);
    buttons->addWidget(Limpa);
    buttons->addWidget(Cadastra);

    auto *left = new QVBoxLayout;
    left->addWidget(newUser);
    left->addLayout(form);
    left->addStretch();
    left->addLayout(buttons);

    auto *middle = new QHBoxLayout;
    middle->addLayout(left, 0);
    middle->addWidget(rightsFrame, 1);

    auto *main = new QVBoxLayout(this);
    main->addLayout(modeRow);
    main->addLayout(middle);
    main->addWidget(LstSenha, 1);

    // clicked fires only on user clicks, not on setChecked. So code that sets an option itself
    // must also call its handler, as Form_Load and limpar do.
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    // activated fires when a name is picked from the list, not on each keystroke.
    connect(CBNome, qOverload<int>(&QComboBox::activated), this, [this] { CBNome_Change(); });
    connect(Cadastra, &ImageButton::clicked, this, [this] { Cadastra_Click(); });
    connect(Altera, &ImageButton::clicked, this, [this] { Altera_Click(); });
    connect(Limpa, &ImageButton::clicked, this, [this] { Limpa_Click(); });

    Form_Load();
}

USRCadastro_de_Senhas::~USRCadastro_de_Senhas()
{
    disconnectChildren(this);
}

void USRCadastro_de_Senhas::Form_Load()
{
    trapErrors(Label, QStringLiteral("Form_Load"), [this](int &line) {
        line = 10;
        centreOnScreen(this);
        line = 20;
        Option1->setChecked(true);
        Option1_Click();
        // Registering is open from the start. Altera stays disabled until mode 2 or 3 is clicked.
        Cadastra->setEnabled(true);
        Altera->setEnabled(false);
        line = 30;
        refillNames();
        line = 40;
        LoadUsuarios();
    });
}

void USRCadastro_de_Senhas::refillNames()
{
    // The pick is dropped before refilling, because refilling changes the text CBNome shows.
    forgetPick();
    fillList(CBNome, userNames());
}

void USRCadastro_de_Senhas::showUsers(const QList<UserRow> &users)
{
    for (const UserRow &user : users) {
        QStringList texts(ListColumns, QString());
        texts[0] = QString::number(user.codigo);
        texts[NameColumn] = user.usuario;
        int column = FirstRightColumn;
        for (const QString &right : rightColumns())
            texts[column++] = user.rights.value(right);
        texts[column] = user.todos;
        LstSenha->addRow(texts);
    }
}

void USRCadastro_de_Senhas::LoadUsuarios()
{
    trapErrors(Label, QStringLiteral("LoadUsuarios"), [this](int &line) {
        line = 10;
        LstSenha->clear();
        line = 20;
        showUsers(allUsers());
    });
}

void USRCadastro_de_Senhas::LoadUsuariosclick()
{
    trapErrors(Label, QStringLiteral("LoadUsuariosclick"), [this](int &line) {
        line = 10;
        LstSenha->clear();
        line = 20;
        // Only rows stored under the name now in the box are listed.
        const QList<UserRow> users = usersNamed(CBNome->currentText());
        showUsers(users);
        line = 30;
        // When no row has that name, nothing is picked and the boxes stay as the caller left them,
        // unticked by CBNome_Change.
        if (users.isEmpty())
            return;
        // Of several rows under one name (older databases), the first read decides.
        const UserRow &first = users.first();
        pickedCodigo_ = first.codigo;
        pickedName_ = first.usuario;
        // The box takes the stored spelling, the same text kept in pickedName_. So shownPick keeps
        // returning the key until the name in the box is edited.
        CBNome->setEditText(first.usuario);
        for (const QString &right : rightColumns())
            rightBoxes.value(right)->setChecked(grants(first.rights.value(right)));
        // Selects the list row whose column 0, the key as text, matches the picked key.
        for (int row = 0; row < LstSenha->rowCount(); ++row)
            if (LstSenha->topLevelItem(row)->text(0) == QString::number(first.codigo))
                LstSenha->setCurrentItem(LstSenha->topLevelItem(row));
    });
}

void USRCadastro_de_Senhas::CBNome_Change()
{
    trapErrors(Label, QStringLiteral("CBNome_Change"), [this](int &line) {
        line = 10;
        // The boxes are unticked first, so a name with no rows leaves no box ticked from the
        // previous pick.
        untickRights();
        line = 20;
        LoadUsuariosclick();
    });
}

void USRCadastro_de_Senhas::Cadastra_Click()
{
    trapErrors(Label, QStringLiteral("Cadastra_Click"), [this](int &line) {
        line = 10;
        const QString name = CBNome->currentText();
        // The checks run in this order and stop at the first failure, putting focus on the field
        // to fix. A mismatch clears only the confirmation.
        if (name.isEmpty()) {
            showMessage(QStringLiteral("Você deve definir o nome do Usuário."), MsgIcon::Critical);
            CBNome->setFocus();
            return;
        }
        if (txtsenha->text().isEmpty()) {
            showMessage(QStringLiteral("Você deve definir a senha."), MsgIcon::Critical);
            txtsenha->setFocus();
            return;
        }
        if (txtconfirmasenha->text().isEmpty()) {
            showMessage(QStringLiteral("Você deve confirmar a senha."), MsgIcon::Critical);
            txtconfirmasenha->setFocus();
            return;
        }
        if (txtsenha->text() != txtconfirmasenha->text()) {
            showMessage(QStringLiteral("Senhas divergentes."), MsgIcon::Critical);
            txtconfirmasenha->clear();
            txtconfirmasenha->setFocus();
            return;
        }
        line = 20;
        // A name that userNameTaken reports as taken is refused before anything is added, and
        // focus goes back to the name.
        if (userNameTaken(name)) {
            showMessage(QStringLiteral("Já existe um Usuário cadastrado com este nome."), MsgIcon::Critical);
            CBNome->setFocus();
            return;
        }
        line = 30;
        // The new user gets the rights whose boxes are ticked now.
        addUser(name, txtsenha->text(), tickedRights());
        line = 40;
        showMessage(QStringLiteral("Usuário cadastrado com sucesso."), MsgIcon::Information);
        line = 50;
        // Refilling forgets any pick. limpar then returns the window to registering a new user and
        // reloads the list.
        refillNames();
        line = 60;
        limpar();
    });
}

void USRCadastro_de_Senhas::Altera_Click()
{
    trapErrors(Label, QStringLiteral("Altera_Click"), [this](int &line) {
        line = 10;
        // The key is 0 unless the name in the box is still the one last picked. For example, after
        // picking key 7 and then editing the name in the box, the key read here is 0.
        const qint64 codigo = shownPick();
        if (Option2->isChecked()) {
            line = 20;
            // In mode 2, the typed previous password is checked against the one stored for the
            // pick before anything else.
            const QString stored = codigo ? storedPassword(codigo) : QString();
            if (!passwordMatches(txtsenhaanterior->text(), stored)) {
                showMessage(QStringLiteral("Senha anterior não confere."));
                txtsenhaanterior->clear();
                txtsenhaanterior->setFocus();
                return;
            }
            line = 30;
            if (txtsenha->text().isEmpty()) {
                showMessage(QStringLiteral("Você deve definir a senha."), MsgIcon::Critical);
                txtsenha->setFocus();
                return;
            }
            // The new password is known to be non-empty by now, so an empty confirmation is caught
            // by this comparison.
            if (txtsenha->text() != txtconfirmasenha->text()) {
                showMessage(QStringLiteral("Confirmação de senha não confere."));
                txtconfirmasenha->clear();
                txtconfirmasenha->setFocus();
                return;
            }
            line = 40;
            changePassword(codigo, txtsenha->text());
            line = 50;
            showMessage(QStringLiteral("Senha alterada com sucesso."), MsgIcon::Information);
        } else if (Option3->isChecked()) {
            line = 60;
            // The change is refused, before any right is written, when the ticked rights would
            // leave no user with access to this register.
            if (!someoneKeepsUserManagement(codigo, tickedRights())) {
                showMessage(QStringLiteral("Nenhum usuário ficaria com acesso ao Cadastro de Senhas. "
                                           "Mantenha este acesso para ao menos um usuário."),
                            MsgIcon::Critical);
                return;
            }
            changeRights(codigo, tickedRights());
            line = 70;
            showMessage(QStringLiteral("Acessos alterados com sucesso."), MsgIcon::Information);
        }
        // This is reached after either mode's change, or at once when neither mode is checked. The
        // window ends with no option chosen, the fields cleared, the list reloaded and the boxes
        // unticked.
        line = 80;
        refillNames();
        setPreviousPasswordShown(false);
        txtsenhaanterior->clear();
        txtsenha->clear();
        txtconfirmasenha->clear();
        line = 90;
        LoadUsuarios();
        untickRights();
        clearOptions(modes);
    });
}

void USRCadastro_de_Senhas::Limpa_Click()
{
    trapErrors(Label, QStringLiteral("Limpa_Click"), [this](int &line) {
        line = 10;
        limpar();
    });
}

void USRCadastro_de_Senhas::limpar()
{
    trapErrors(Label, QStringLiteral("limpar"), [this](int &line) {
        line = 10;
        untickRights();
        CBNome->setCurrentIndex(-1);
        CBNome->setEditText(QString());
        txtsenhaanterior->clear();
        txtsenha->clear();
        txtconfirmasenha->clear();
        // "Alterar" needs a fresh pick: a cleared window never rewrites a user it no longer shows.
        forgetPick();
        line = 20;
        // Back to registering: mode 1 is checked and its handler run by hand, Cadastra is enabled
        // and Altera is disabled.
        Option1->setChecked(true);
        Option1_Click();
        Cadastra->setEnabled(true);
        Altera->setEnabled(false);
        line = 30;
        LoadUsuarios();
    });
}

void USRCadastro_de_Senhas::Option1_Click()
{
    setPreviousPasswordShown(false);
}

void USRCadastro_de_Senhas::Option2_Click()
{
    // Mode 2 asks for the previous password, so its row is shown.
    Altera->setEnabled(true);
    setPreviousPasswordShown(true);
}

void USRCadastro_de_Senhas::Option3_Click()
{
    // Mode 3 only enables Altera. The rights it writes are whatever boxes are ticked when Altera
    // is clicked.
    Altera->setEnabled(true);
}

void USRCadastro_de_Senhas::setPreviousPasswordShown(bool shown)
{
    Label2->setVisible(shown);
    txtsenhaanterior->setVisible(shown);
}

void USRCadastro_de_Senhas::untickRights()
{
    for (QCheckBox *box : std::as_const(rightBoxes))
        box->setChecked(false);
}

// Collects the names of the rights whose boxes are ticked. The map's order does not matter in the
// set.
QSet<QString> USRCadastro_de_Senhas::tickedRights() const
{
    QSet<QString> ticked;
    for (auto it = rightBoxes.cbegin(); it != rightBoxes.cend(); ++it)
        if (it.value()->isChecked())
            ticked.insert(it.key());
    return ticked;
}

qint64 USRCadastro_de_Senhas::shownPick() const
{
    return pickedCodigo_ != 0 && CBNome->currentText() == pickedName_ ? pickedCodigo_ : 0;
}

void USRCadastro_de_Senhas::forgetPick()
{
    // 0 is the no-pick value that shownPick and Altera_Click test for.
    pickedCodigo_ = 0;
    pickedName_.clear();
}
