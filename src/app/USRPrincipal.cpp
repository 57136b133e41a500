/*
 * The main window: a row of module buttons built from moduleTable, plus a Sair button, a centred
 * title picture and a status bar. The constructor resets the session to the signed-in user and
 * calls Form_Load. Form_Load runs the church upgrade, records the opening time, reads the user's
 * rights and the church name, and takes a user with the church right straight to the church window
 * when no church is registered. Each module button goes through ChurchGate and then openModule.
 * The church button skips the gate, since it is where the church gets registered. A static pointer
 * gives other code access to the live main window.
 */
#include "app/USRPrincipal.h"
#include "app/ModuleLauncher.h"
#include "common/ModuleTable.h"
#include "app/ModuleWindows.h"
#include "app/Session.h"
#include "common/ErrorReport.h"
#include "common/ImageButton.h"
#include "common/Platform.h"
#include "common/Twips.h"
#include "common/WindowWidgets.h"
#include "db/MAlterarBD.h"
#include "db/Module1.h"

#include "BuildSettings.h"

#include <QDialog>
#include <QFrame>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include <memory>

namespace {
const QString Label = formLabel(QStringLiteral("USRPrincipal"));
// The live main window. The constructor sets it and the destructor clears it only while it still
// points to that window.
USRPrincipal *current = nullptr;

QStyle::StandardPixmap pictureOf(const QString &button)
{
    static const QHash<QString, QStyle::StandardPixmap> pictures = {
        {QStringLiteral("igreja"), QStyle::SP_DirHomeIcon},
        {QStringLiteral("congregação"), QStyle::SP_DirIcon},
        {QStringLiteral("dizimistas"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("pastores"), QStyle::SP_FileDialogInfoView},
        {QStringLiteral("Evangelistas"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("Bolsistas"), QStyle::SP_FileDialogListView},
        {QStringLiteral("funcionarios"), QStyle::SP_DesktopIcon},
        {QStringLiteral("conta"), QStyle::SP_FileIcon},
        {QStringLiteral("subconta"), QStyle::SP_DirOpenIcon},
        {QStringLiteral("orçamento"), QStyle::SP_FileDialogNewFolder},
        {QStringLiteral("caixa"), QStyle::SP_DriveHDIcon},
        {QStringLiteral("dizimos"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("senha"), QStyle::SP_DialogYesButton},
        {QStringLiteral("RelAcessos"), QStyle::SP_FileDialogToParent},
        {QStringLiteral("relatórios"), QStyle::SP_ComputerIcon},
    };
    // Buttons not listed here get the generic file icon.
    return pictures.value(button, QStyle::SP_FileIcon);
}
}

USRPrincipal *USRPrincipal::instance()
{
    return current;
}

USRPrincipal::USRPrincipal(qint64 userCodigo, const QString &user, QWidget *parent) : QMainWindow(parent)
{
    current = this;
    setObjectName(QStringLiteral("USRPrincipal"));
    setWindowTitle(QStringLiteral("Bressomirel Gerenciador Financeiro"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The size is converted from twips and capped to LargestWindowArea, so the window fits the
    // screen.
    resize(QSize(twips(20370), twips(10545)).boundedTo(LargestWindowArea));
    setFont(windowFont());
    // The style sheet finds widgets by object name, so the names "Frame1" and "central" set below
    // must stay as they are.
    setStyleSheet(QStringLiteral("QMainWindow, #Frame1, #central { background: rgb(192, 255, 192); }"));

    // The session is reset before filling it, so no right from an earlier session survives.
    // LoadAcessos fills the rights later.
    session() = Session{};
    session().userCodigo = userCodigo;
    session().user = user;

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    auto *frame = new QFrame(central);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::NoFrame);
    auto *row = new QHBoxLayout(frame);
    // The buttons are 1155 twips wide and placed 1200 apart, so the gap between them is 45 twips.
    row->setSpacing(twips(1200 - 1155));
    auto addButton = [&](const QString &name, const QString &caption, const QString &tip, QStyle::StandardPixmap pic) {
        auto *b = new ImageButton(caption, standardPicture(this, pic), frame);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setFixedSize(twips(1155), twips(1035));
        // The "congregação" caption gets a smaller font size (6.75 instead of 8.25).
        b->setFont(windowFont(name == QStringLiteral("congregação") ? 6.75 : 8.25, true));
        row->addWidget(b);
        return b;
    };
    for (const ModuleEntry &entry : moduleTable()) {
        ImageButton *b = addButton(entry.button, entry.caption, entry.tooltip, pictureOf(entry.button));
        // Copied so the lambda keeps its own button name.
        const QString button = entry.button;
        // The church button bypasses ChurchGate, because it is the window that registers the
        // church.
        if (button == QStringLiteral("igreja"))
            connect(b, &ImageButton::clicked, this, [this] { igreja_Click(); });
        else
            connect(b, &ImageButton::clicked, this, [this, button] { moduleClicked(button); });
    }
    ImageButton *sair = addButton(QStringLiteral("sair"), QStringLiteral("Sair"), QStringLiteral("Sair do Sistema"),
                                  QStyle::SP_DialogCloseButton);
    connect(sair, &ImageButton::clicked, this, [this] { sair_Click(); });
    // The stretch keeps all buttons packed at the left.
    row->addStretch();

    auto *picture = new QLabel(central);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setFixedSize(twips(8895), twips(5055));
    picture->setAlignment(Qt::AlignCenter);
    picture->setText(QStringLiteral("<div style='font-size:28pt; font-weight:bold; color:#1d4e89'>Bressomirel</div>"
                                    "<div style='font-size:14pt; color:#1d4e89'>Gerenciador Financeiro</div>"));
    picture->setStyleSheet(QStringLiteral("#Picture1 { background: white; border: 2px solid #1d4e89; border-radius: 8px; }"));

    txtigreja = new QLineEdit(central);
    txtigreja->setObjectName(QStringLiteral("txtigreja"));
    // Never shown. It holds the church name read by LoadIgreja, and an empty text means no church
    // is registered.
    txtigreja->hide();

    auto *layout = new QVBoxLayout(central);
    layout->addWidget(frame);
    layout->addStretch();
    layout->addWidget(picture, 0, Qt::AlignCenter);
    layout->addStretch();
    setCentralWidget(central);

    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    auto *panel1 = new QLabel(QString::fromUtf8(BuildSettings::VendorNameLine), status);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto *panel2 = new QLabel(QString::fromUtf8(BuildSettings::VendorContactLine), status);
    panel2->setObjectName(QStringLiteral("Panel2"));
    status->addWidget(panel1, 1);
    status->addWidget(panel2, 1);
    setStatusBar(status);

    // Runs last, once txtigreja exists, because LoadIgreja and the church check use it.
    Form_Load();
}

USRPrincipal::~USRPrincipal()
{
    // The pointer is cleared only if it still refers to this window, so an instance() set by a
    // newer window is kept.
    if (current == this)
        current = nullptr;
}

void USRPrincipal::Form_Load()
{
    trapErrors(Label, QStringLiteral("Form_Load"), [this](int &line) {
        line = 20;
        // An upgrade step that fails (the file locked by another program) is reported, and the
        // rights are still read, so the buttons work.
        trapErrors(Label, QStringLiteral("Form_Load"), [](int &upgradeLine) {
            upgradeLine = 20;
            AlterarBDIgreja();
        });
        line = 30;
        // Stored once as "HH:mm:ss" and used in every access-log row of this session.
        session().openingTime = platform().now().time().toString(QStringLiteral("HH:mm:ss"));
        line = 40;
        LoadAcessos();
        line = 50;
        LoadIgreja();
        line = 60;
        if (txtigreja->text().isEmpty()) {
            line = 70;
            // The right is checked here and the log row written by hand, so the window opens
            // without going through openModule.
            if (session().holds(QStringLiteral("igreja"))) {
                line = 80;
                AccessLogRow(QStringLiteral("igreja"));
                line = 180;
                openModuleWindowOnly(QStringLiteral("igreja"));
            }
        }
        line = 210;
        // The general upgrade runs after the church step.
        AlterarBD();
    });
}

void USRPrincipal::openModuleWindowOnly(const QString &button)
{
    // Performs no right check and writes no log row; each caller does both first.
    std::unique_ptr<QDialog> window(createModuleWindow(button, this));
    if (window)
        platform().showModal(window.get());
}

void USRPrincipal::LoadAcessos()
{
    trapErrors(Label, QStringLiteral("LoadAcessos"), [](int &line) {
        line = 20;
        ConnectDB();
        line = 90;
        // The rights come from the very row whose password was checked at the sign-in.
        Recordset &rs = GlobalRecordset();
        // Reads the row of the user who signed in, picked by userCodigo.
        rs.openTable(GlobalConnection(), QStringLiteral("TBSenha"), OpenMode::Reading, QStringLiteral("Codigo = ?"),
                     {session().userCodigo});
        line = 100;
        while (!rs.eof()) {
            line = 110;
            for (const QString &right : rightColumns())
                session().rights.insert(right, rs.field(right));
            line = 260;
            rs.moveNext();
        }
        line = 280;
        FechaDB();
    });
}

void USRPrincipal::LoadIgreja()
{
    trapErrors(Label, QStringLiteral("LoadIgreja"), [this](int &line) {
        line = 10;
        ConnectDB();
        line = 20;
        Recordset &rs = GlobalRecordset();
        // Rows come in rowid order and each overwrites the text, so the box ends with the last
        // row's name. With no rows the box keeps its earlier text.
        rs.openQuery(GlobalConnection(), QStringLiteral("Select igreja from TBIgreja ORDER BY rowid"));
        line = 30;
        while (!rs.eof()) {
            txtigreja->setText(rs.field(QStringLiteral("igreja")));
            rs.moveNext();
        }
        line = 40;
        FechaDB();
    });
}

// Reloads the church name and returns true if it is set. Otherwise it shows the message, may open
// the church window, and returns false, so the clicked module does not open even if a church was
// just entered.
bool USRPrincipal::ChurchGate(int &line)
{
    line = 20;
    LoadIgreja();
    line = 30;
    if (!txtigreja->text().isEmpty())
        return true;
    line = 40;
    showMessage(QStringLiteral("Você precisa cadastrar a sua Igreja."), MsgIcon::Critical);
    // Only a user who may keep the church record is taken to it.
    if (session().holds(QStringLiteral("igreja"))) {
        line = 45;
        AccessLogRow(QStringLiteral("igreja"));
        line = 50;
        openModuleWindowOnly(QStringLiteral("igreja"));
    }
    return false;
}

void USRPrincipal::moduleClicked(const QString &button)
{
    // The error report names the step after the button, e.g. "caixa_Click".
    trapErrors(Label, button + QStringLiteral("_Click"), [this, &button](int &line) {
        if (!ChurchGate(line))
            return;
        // openModule continues the same `line` numbering that ChurchGate used.
        openModule(button, this, line);
    });
}

void USRPrincipal::igreja_Click()
{
    trapErrors(Label, QStringLiteral("igreja_Click"), [this](int &line) {
        // Goes straight to the right check; no church has to exist.
        openModule(QStringLiteral("igreja"), this, line);
    });
}

void USRPrincipal::sair_Click()
{
    trapErrors(Label, QStringLiteral("sair_Click"), [](int &line) {
        line = 20;
        if (askYesNo(QStringLiteral("Deseja sair do programa?"), MsgIcon::None) == MsgAnswer::Yes) {
            line = 30;
            // The program ends only when the user answers Yes.
            platform().exitProgram(0);
        }
    });
}
