/*
 * Builds the sign-in dialog, fills its user list from TBSenha and turns a matching password into
 * an open main window. The constructor lays out the widgets and wires each signal to a handler,
 * then calls Form_Load to fill the list and run a schema step on the report table. cmdLogin_Click
 * picks the user by stored key, reads the password at that moment and compares it. On success it
 * records the sign-in in one transaction and writes the current user. It then shows USRPrincipal
 * before closing this dialog. Every database step runs inside trapErrors, which gets the step
 * marker last set in `line`.
 */
#include "app/UsrLogin.h"
#include "app/ModuleLauncher.h"
#include "common/ModuleTable.h"
#include "app/USRPrincipal.h"
#include "common/ClickableLabel.h"
#include "common/ErrorReport.h"
#include "common/Password.h"
#include "common/Platform.h"
#include "common/Twips.h"
#include "common/WindowWidgets.h"
#include "db/MAlterarBD.h"
#include "db/Module1.h"

#include "BuildSettings.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The form's label, passed to every trapErrors call in this file together with the handler's name.
const QString Label = formLabel(QStringLiteral("UsrLogin"));

// Shows "*" for each character of a password box, whatever the desktop's style would show.
class PasswordStarStyle : public QProxyStyle {
public:
    // The dialog becomes the parent because QWidget::setStyle does not take ownership of the
    // style; the dialog then deletes it.
    explicit PasswordStarStyle(QObject *owner) { setParent(owner); }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // Only the password-character hint is overridden; every other hint goes to the wrapped
        // style unchanged.
        if (hint == SH_LineEdit_PasswordCharacter)
            return u'*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
}

UsrLogin::UsrLogin(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("UsrLogin"));
    setWindowTitle(QStringLiteral("Bressomirel Gerenciador Financeiro - LOGIN"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    // The fixed size is converted from twips and then capped by LargestWindowArea, so on a small
    // screen the dialog shrinks instead of growing past it.
    setFixedSize(QSize(twips(20370), twips(10560)).boundedTo(LargestWindowArea));
    // The dialog is not deleted on close, so mainWindow() can still be read after a successful
    // sign-in has closed it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("PicturePanel"));
    panel->setFixedSize(twips(6855), twips(5175));
    panel->setStyleSheet(QStringLiteral("#PicturePanel { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                        "stop:0 #1d4e89, stop:1 #6fa8dc); border-radius: 6px; }"
                                        "#PicturePanel QLabel { color: white; }"));

    auto *title = new QLabel(QStringLiteral("Bressomirel"), panel);
    title->setFont(windowFont(20, true));
    auto *userLabel = new QLabel(QStringLiteral("Usuário"), panel);
    auto *passwordLabel = new QLabel(QStringLiteral("Senha"), panel);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(11.25);
    verdana.setBold(true);
    userLabel->setFont(verdana);
    passwordLabel->setFont(verdana);

    // A pick-only list, so the user is chosen from the stored users rather than typed in.
    Combo5 = pickOnlyList(QStringLiteral("Combo5"), QStringLiteral("Usuário"), panel);
    Combo5->setFont(windowFont(9.75, true));
    Combo5->setFixedWidth(twips(2415));

    txtSenha = new QLineEdit(panel);
    txtSenha->setObjectName(QStringLiteral("txtSenha"));
    txtSenha->setToolTip(QStringLiteral("Senha"));
    txtSenha->setFont(windowFont(9.75, true));
    txtSenha->setFixedWidth(twips(2415));
    txtSenha->setEchoMode(QLineEdit::Password);
    // Forces the echo character to '*' through PasswordStarStyle, whatever the desktop style would
    // draw.
    txtSenha->setStyle(new PasswordStarStyle(this));

    // Every panel button gets the same font, fixed size and strong focus; the strong focus is what
    // lets the Enter rule on cmdLogin apply to whichever button has the focus.
    auto makeButton = [&](const QString &name, const QString &text, const QString &tip, QStyle::StandardPixmap icon) {
        auto *b = new QPushButton(text, panel);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setFont(windowFont(8.25, true));
        b->setIcon(standardPicture(this, icon));
        b->setFixedSize(twips(975), twips(855));
        b->setFocusPolicy(Qt::StrongFocus);
        return b;
    };
    CommandWhats = makeButton(QStringLiteral("CommandWhats"), QString(), QStringLiteral("WhatsApp"),
                              QStyle::SP_MessageBoxQuestion);
    // Only the icon-only button gets a larger icon, since it shows no text.
    CommandWhats->setIconSize(QSize(32, 32));
    cmdSair = makeButton(QStringLiteral("cmdSair"), QStringLiteral("Sair"), QStringLiteral("Sai do Sistema"),
                         QStyle::SP_DialogCloseButton);
    cmdLogin = makeButton(QStringLiteral("cmdLogin"), QStringLiteral("Acessar"), QStringLiteral("Acessa o Sistema"),
                          QStyle::SP_DialogApplyButton);
    // Enter presses "Acessar" unless another button has the focus: that button is then pressed.
    cmdLogin->setDefault(true);
    for (QPushButton *b : {cmdLogin, cmdSair, CommandWhats})
        b->setAutoDefault(true);

    auto *form = new QVBoxLayout;
    form->addWidget(userLabel);
    form->addWidget(Combo5);
    form->addSpacing(8);
    form->addWidget(passwordLabel);
    form->addWidget(txtSenha);
    form->addSpacing(12);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CommandWhats);
    buttons->addWidget(cmdSair);
    buttons->addWidget(cmdLogin);
    form->addLayout(buttons);
    form->addStretch();
    auto *panelLayout = new QGridLayout(panel);
    panelLayout->addWidget(title, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    panelLayout->addLayout(form, 0, 1);
    panelLayout->setColumnStretch(0, 1);
    panelLayout->setColumnStretch(1, 1);

    auto *version = new QLabel(QStringLiteral("Versão atual de seu sistema: 2.1.05 - Data:29/06/2026"), this);
    version->setObjectName(QStringLiteral("lblVersao"));
    version->setFont(windowFont(9.75, true));
    auto *update = new QLabel(QStringLiteral("Para verificar se há atualizações"), this);
    update->setObjectName(QStringLiteral("lblAtualizacao"));
    update->setFont(windowFont(12, true));
    // The only clickable text in the dialog; its clicked signal leads to Label14_Click.
    Label14 = new ClickableLabel(QStringLiteral("Clique aqui "), this);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setFont(windowFont(14.25, true));
    Label14->setStyleSheet(QStringLiteral("color: blue;"));
    Label14->setCursor(Qt::PointingHandCursor);

    auto *statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("StatusBar1"));
    statusBar->setSizeGripEnabled(false);
    // Widths are in twips. Each label is added as a normal status-bar widget, so the bar can hide
    // it when space runs out.
    auto addPanel = [&](const QString &name, const QString &text, int width) {
        auto *l = new QLabel(text, statusBar);
        l->setObjectName(name);
        l->setMinimumWidth(twips(width));
        statusBar->addWidget(l);
        return l;
    };
    addPanel(QStringLiteral("Panel1"), QString::fromUtf8(BuildSettings::VendorNameLine), 8000);
    QLabel *dayPanel = addPanel(QStringLiteral("Panel2"), QString(), 1500);
    QLabel *timePanel = addPanel(QStringLiteral("Panel3"), QString(), 1000);
    addPanel(QStringLiteral("Panel4"), QString::fromUtf8(BuildSettings::VendorContactLine), 10000);
    // The date and time panels follow the clock while the window waits.
    auto showClock = [dayPanel, timePanel] {
        const QDateTime now = platform().now();
        dayPanel->setText(now.date().toString(QStringLiteral("dd/MM/yyyy")));
        timePanel->setText(now.time().toString(QStringLiteral("HH:mm")));
    };
    // Called once right away so the date and time show before the timer's first tick, one second
    // later.
    showClock();
    auto *clock = new QTimer(this);
    clock->setObjectName(QStringLiteral("ClockTimer"));
    connect(clock, &QTimer::timeout, this, showClock);
    clock->start(1000);

    auto *updateRow = new QHBoxLayout;
    updateRow->addWidget(update);
    updateRow->addWidget(Label14);
    updateRow->addStretch();
    // Stretches above and below the panel keep the block vertically centred, and the status bar
    // stays at the bottom.
    auto *main = new QVBoxLayout(this);
    main->addStretch();
    main->addWidget(panel, 0, Qt::AlignHCenter);
    main->addWidget(version, 0, Qt::AlignHCenter);
    auto *updateBox = new QWidget(this);
    updateBox->setLayout(updateRow);
    main->addWidget(updateBox, 0, Qt::AlignHCenter);
    main->addStretch();
    main->addWidget(statusBar);
    main->setContentsMargins(0, 0, 0, 0);

    // Tab order follows the sign-in steps: user, password, Acessar, then the other buttons.
    setTabOrder(Combo5, txtSenha);
    setTabOrder(txtSenha, cmdLogin);
    setTabOrder(cmdLogin, cmdSair);
    setTabOrder(cmdSair, CommandWhats);
    Combo5->setFocus();

    // activated fires only on a choice the user makes, not on the setCurrentIndex(-1) in
    // Form_Load, so focus jumps to the password only after a real pick.
    connect(Combo5, qOverload<int>(&QComboBox::activated), this, [this] { Combo5_Click(); });
    connect(cmdLogin, &QPushButton::clicked, this, [this] { cmdLogin_Click(); });
    connect(cmdSair, &QPushButton::clicked, this, [this] { cmdsair_Click(); });
    connect(CommandWhats, &QPushButton::clicked, this, [this] { CommandWhats_Click(); });
    connect(Label14, &ClickableLabel::clicked, this, [this] { Label14_Click(); });

    // Runs last, because it fills Combo5, which must already exist.
    Form_Load();
}

void UsrLogin::Form_Load()
{
    // trapErrors returns whether the block finished. The second block depends on that result, so
    // the schema step is skipped when the user list could not be read.
    const bool loaded = trapErrors(Label, QStringLiteral("Form_Load"), [this](int &line) {
        line = 10;
        Data = platform().now().date();
        line = 20;
        ConnectDB();
        Recordset &rs = GlobalRecordset();
        rs.openQuery(GlobalConnection(), QStringLiteral("Select Codigo, Usuario from TBSenha ORDER BY Codigo"));
        line = 30;
        while (!rs.eof()) {
            // The visible text is the user name and the item data is the key. Sign-in later uses
            // the key, so two users with the same name stay apart.
            Combo5->addItem(rs.field(QStringLiteral("Usuario")), rs.value(QStringLiteral("Codigo")));
            rs.moveNext();
        }
        line = 40;
        FechaDB();
    });
    // Nothing is preselected even when the list filled, so the user must pick a name, and an empty
    // pick is refused at sign-in.
    Combo5->setCurrentIndex(-1);
    if (loaded)
        trapErrors(Label, QStringLiteral("Form_Load"), [](int &line) {
            line = 50;
            AlterarColunaDataRelCaixa();
        });
}

void UsrLogin::Combo5_Click()
{
    // Moves focus straight to the password box so the user can type without clicking.
    txtSenha->setFocus();
}

void UsrLogin::refuse()
{
    // The same message is shown for no user picked, an unknown key, an empty stored password and a
    // wrong password.
    showMessage(QStringLiteral("Senha incorreta."), MsgIcon::Critical);
    txtSenha->clear();
    txtSenha->setFocus();
}

void UsrLogin::cmdLogin_Click()
{
    trapErrors(Label, QStringLiteral("cmdLogin_Click"), [this](int &line) {
        line = 10;
        const int picked = Combo5->currentIndex();
        // No user picked: refused before any database access.
        if (picked < 0)
            return refuse();
        const qint64 codigo = Combo5->itemData(picked).toLongLong();
        const QString name = Combo5->itemText(picked);
        line = 20;
        // The stored password is read at the check, never kept in a widget.
        ConnectDB();
        // The connection is closed before the compare, so it is not held open while the password
        // is checked.
        const Rows found = GlobalConnection().query(QStringLiteral("SELECT senha FROM TBSenha WHERE Codigo = ?"), {codigo});
        FechaDB();
        const QString stored = found.isEmpty() ? QString() : found.first().text(QStringLiteral("senha"));
        // An empty stored password, or a key no longer in TBSenha, always refuses, whatever was
        // typed.
        if (stored.isEmpty() || !passwordMatches(txtSenha->text(), stored))
            return refuse();

        line = 30;
        // The same instant supplies both the date and the HH:mm:ss time of the access-log row.
        const QDateTime pressed = platform().now();
        {
            ConnectDB();
            // The password rewrite and the log row are committed together. If either one throws,
            // commit is never reached and neither is kept.
            Transaction transaction;
            // A password still stored in unprotected form is replaced by its protected form, made
            // from the text just verified, so later checks see a protected value.
            if (!isProtectedPassword(stored))
                GlobalConnection().execute(QStringLiteral("UPDATE TBSenha SET senha = ? WHERE Codigo = ?"),
                                           {protectPassword(txtSenha->text()), codigo});
            appendAccessLogRow(pressed.date(), pressed.time().toString(QStringLiteral("HH:mm:ss")), SignInMovimentacao,
                               SignInFormulario, name);
            transaction.commit();
            FechaDB();
        }

        line = 40;
        // Runs in its own trapErrors after the commit, so its failure is shown but the sign-in
        // still goes on.
        writeCurrentUser(name);

        line = 50;
        // No parent is given, so the main window does not depend on this dialog's lifetime.
        main_ = new USRPrincipal(codigo, name);
        main_->showMaximized();
        line = 60;
        // Closing comes after showMaximized, so a visible window remains when the sign-in dialog
        // disappears.
        close();
    });
}

void UsrLogin::writeCurrentUser(const QString &name)
{
    // The register only records who signed in last; its failure is shown but does not stop the sign-in.
    trapErrors(Label, QStringLiteral("cmdLogin_Click"), [&](int &line) {
        line = 40;
        ConnectDB();
        // With no WHERE clause, every row of TBBloqueio receives the user name.
        GlobalConnection().execute(QStringLiteral("UPDATE TBBloqueio SET Usuario = ?"), {name});
        FechaDB();
    });
}

void UsrLogin::cmdsair_Click()
{
    // Ends the whole program with code 0 instead of only closing the dialog.
    platform().exitProgram(0);
}

void UsrLogin::CommandWhats_Click()
{
    // Opens the support chat address from the build settings through the platform layer.
    platform().openUrl(QString::fromUtf8(BuildSettings::SupportChatUrl));
}

void UsrLogin::Label14_Click()
{
    platform().openUrl(QString::fromUtf8(BuildSettings::DownloadUrl));
}
