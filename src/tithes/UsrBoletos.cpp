/*
 * Shows the council's voucher web page beside three read-only figures for one year: the tenth due,
 * what was sent, and what is still to send. The constructor builds the fields and wires the year
 * box, then runs Form_Load. Form_Load checks the configured page address before loading it, fills
 * the year list from the database and shows the year it was given. LoadSupremo reads the figures
 * for the year text in CBAno and writes them into the three boxes. It runs at load, when a year is
 * picked from the list, and when typing a year is finished. Each database read is wrapped in
 * ConnectDB and FechaDB, and nothing is written.
 */
#include "tithes/UsrBoletos.h"

#include "BuildSettings.h"
#include "cashbook/CashBookLookups.h"
#include "cashbook/CashBookWidgets.h"
#include "common/ErrorReport.h"
#include "common/Platform.h"
#include "common/Twips.h"
#include "common/WindowWidgets.h"
#include "db/Module1.h"
#include "tithes/TitheTenth.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const QString WindowName = QStringLiteral("UsrBoletos");
const QString Label = formLabel(WindowName);

// Builds one figure box. It shows "0,00" until LoadSupremo writes the year's figure. It is
// read-only and takes no focus, so the tab order skips it. The text is bold and right-aligned, at
// the given point size and with the given style-sheet colours.
QLineEdit *figure(const QString &name, const QString &colours, double points, QWidget *parent)
{
    auto *box = new QLineEdit(QStringLiteral("0,00"), parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = box->font();
    bold.setBold(true);
    bold.setPointSizeF(points);
    box->setFont(bold);
    box->setStyleSheet(QStringLiteral("QLineEdit { %1 }").arg(colours));
    return box;
}
}

QString voucherPageAddress()
{
    return QString::fromUtf8(BuildSettings::VoucherHost) + QStringLiteral("/financeiro/boletos/");
}

bool isSecureAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QStringLiteral("https") && !url.host().isEmpty();
}

UsrBoletos::UsrBoletos(const QString &year, QWidget *parent) : QDialog(parent)
{
    makeFixedWindow(this, WindowName, QStringLiteral("Boletos de Dízimos ao Supremo Concílio"), QSize(20370, 10530));
    CBAno = cashbook::comboBox(QStringLiteral("CBAno"), QStringLiteral("Define o Ano"), true, this);
    // Without a completer, a typed year is not completed inline from the list's entries, so the
    // year read is exactly the text typed.
    CBAno->setCompleter(nullptr);
    QFont bold = CBAno->font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    CBAno->setFont(bold);
    text10 = figure(QStringLiteral("text10"), QStringLiteral("background-color: rgb(255, 255, 192); color: black;"),
                    9.75, this);
    Text1 = figure(QStringLiteral("Text1"), QStringLiteral("background-color: rgb(192, 255, 192); color: black;"),
                   9.75, this);
    Text2 = figure(QStringLiteral("Text2"), QStringLiteral("background-color: black; color: white;"), 11.25, this);
    WB = new QWidget(this);
    WB->setObjectName(QStringLiteral("WB"));

    // The year and the three figures stack in a left column, each under its caption. The web page
    // takes all the remaining width (stretch 1).
    auto *column = new QVBoxLayout;
    for (const auto &[caption, field] : {std::pair<const char *, QWidget *>{"Ano", CBAno},
                                         {"Devido Ano", text10}, {"Enviado Ano", Text1}, {"A enviar", Text2}}) {
        column->addWidget(new QLabel(QString::fromUtf8(caption), this));
        column->addWidget(field);
    }
    column->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(column);
    layout->addWidget(WB, 1);
    for (QWidget *w : {static_cast<QWidget *>(CBAno), static_cast<QWidget *>(text10), static_cast<QWidget *>(Text1),
                       static_cast<QWidget *>(Text2)})
        w->setFixedWidth(twips(2000));

    // Picking a year from the list reloads the figures at once.
    connect(CBAno, qOverload<int>(&QComboBox::activated), this, [this] {
        trapErrors(Label, QStringLiteral("CBAno_Click"), [this](int &line) {
            line = 10;
            LoadSupremo();
        });
    });
    // A typed year counts once the typing is done.
    connect(CBAno->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        trapErrors(Label, QStringLiteral("CBAno_Validate"), [this](int &line) {
            line = 10;
            LoadSupremo();
        });
    });
    Form_Load(year);
}

UsrBoletos::~UsrBoletos()
{
    disconnectChildren(this);
}

void UsrBoletos::Form_Load(const QString &year)
{
    trapErrors(Label, QStringLiteral("Form_Load"), [this, year](int &line) {
        line = 10;
        centreOnScreen(this);
        line = 20;
        const QString address = voucherPageAddress();
        // An address that fails isSecureAddress is never passed to the web view. The message names
        // that address, and the window still goes on to load the year's figures.
        if (isSecureAddress(address))
            platform().showWebPage(WB, address);
        else
            showMessage(QStringLiteral("A página de boletos não foi aberta: o endereço configurado (%1) não é "
                                       "seguro. Somente endereços https:// são aceitos.")
                            .arg(address),
                        MsgIcon::Critical);
        line = 30;
        // The connection stays open only for the read and is closed before the list is filled.
        ConnectDB();
        const QStringList years = yearTexts(GlobalConnection());
        FechaDB();
        fillList(CBAno, years);
        line = 40;
        // The year is set as edit text rather than picked by index. So the given year is shown,
        // and read by LoadSupremo, even when the year list lacks it.
        CBAno->setEditText(year);
        LoadSupremo();
    });
}

void UsrBoletos::LoadSupremo()
{
    trapErrors(Label, QStringLiteral("LoadSupremo"), [this](int &line) {
        line = 10;
        ConnectDB();
        // The figures belong to whatever year text is in the box now, picked or typed. The
        // connection is closed again before the boxes are written.
        const tithes::VoucherFigures f = tithes::voucherFigures(GlobalConnection(), CBAno->currentText());
        FechaDB();
        line = 20;
        text10->setText(f.due.toText());
        Text1->setText(f.sent.toText());
        Text2->setText(f.toSend.toText());
    });
}
