/*
 * Lists logged accesses within two dates in a fixed-size dialog, either all of them or only those
 * for one module or one user, and prints them as a report. The constructor builds and wires the
 * widgets, then calls Form_Load. Form_Load sets a thirty-day period without starting a reload and
 * fills both pick lists. Every reload runs through filterReload, which chooses a loader by the
 * checked option; load then clears the list and refills it from readAccesses. Printing reloads
 * first, then builds the heading from the church record read at load. Each handler reports its own
 * errors through trapErrors, under the form label with its procedure name and the last step number
 * it set.
 */
#include "users/UsrRelAcessos.h"

#include "common/ErrorReport.h"
#include "common/ImageButton.h"
#include "common/ListView.h"
#include "common/Platform.h"
#include "common/Twips.h"
#include "common/WindowWidgets.h"
#include "users/AccessReport.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QString Name = QStringLiteral("UsrRelAcessos");
// Label is the form name that every trapErrors call in this dialog reports under.
const QString Label = formLabel(Name);

// A pick-only list with a minimum width of 3500 twips, so the module and user names have room.
QComboBox *pickList(const QString &name, const QString &tip, QWidget *parent)
{
    QComboBox *list = pickOnlyList(name, tip, parent);
    list->setMinimumWidth(twips(3500));
    return list;
}

} // namespace

UsrRelAcessos::UsrRelAcessos(QWidget *parent) : QDialog(parent)
{
    makeFixedWindow(this, Name, QString(), QSize(10425, 7740));

    auto *frame = new QGroupBox(QStringLiteral("Acessos ao Sistema  "), this);
    DTPDataInicial = datePicker(QStringLiteral("DTPDataInicial"), QStringLiteral("Data Inicial do Relatório"), frame);
    dtpdatafinal = datePicker(QStringLiteral("dtpdatafinal"), QStringLiteral("Data Finaldo Relatório"), frame);
    // Both date pickers get the same fixed width so they line up under their labels.
    for (QDateEdit *picker : {DTPDataInicial, dtpdatafinal})
        picker->setFixedWidth(twips(1900));

    filtro = pictureButton({QStringLiteral("filtro"), QString(), QStringLiteral("Filtar as datas")},
                           QStyle::SP_FileDialogContentsView, QSize(750, 690), frame);
    // The clear and print buttons share one face size; the filter button is smaller.
    const QSize face(1155, 975);
    Limpa = pictureButton(StandardButtons::Limpa, QStyle::SP_DialogResetButton, face, frame);
    imprimiracessos = pictureButton({QStringLiteral("imprimiracessos"), StandardButtons::Imprimir.caption, QString()},
                                    QStyle::SP_FileDialogDetailedView, face, frame);

    Option1 = optionButton(QStringLiteral("Option1"), QStringLiteral("Todos"), frame);
    Option2 = optionButton(QStringLiteral("Option2"), QStringLiteral("Por Módulo"), frame);
    Option3 = optionButton(QStringLiteral("Option3"), QStringLiteral("Por Usuário"), frame);
    // Only one option can be checked at a time; limpar lifts this briefly so it can uncheck
    // options.
    QButtonGroup *options = exclusiveGroup({Option1, Option2, Option3}, this);
    options->setObjectName(QStringLiteral("options"));
    CBFormulario = pickList(QStringLiteral("CBFormulario"), QStringLiteral("Módulos"), frame);
    CBUsuario = pickList(QStringLiteral("CBUsuario"), QStringLiteral("Usuário"), frame);

    LstAcessos = new ListView(this);
    LstAcessos->setObjectName(QStringLiteral("LstAcessos"));
    LstAcessos->setColumns({{QStringLiteral("Codigo"), 0},
                            {QStringLiteral("DATA"), 1440},
                            {QStringLiteral("HORA"), 1200},
                            {QStringLiteral("ACESSO"), 4800},
                            {QStringLiteral("MÓDULO"), 0},
                            {QStringLiteral("USUÁRIO"), 2000, Qt::AlignHCenter},
                            {QString(), 0}});
    // The shown date is day first; its clicks sort by the hidden year-first key.
    LstAcessos->setClickSortsBy(AccessColumn::Data, AccessColumn::SortKey);
    // Header clicks sort the list; for DATA the click sorts by the hidden key set just above.
    attachColumnSort(LstAcessos);
    LstAcessos->setFixedHeight(twips(4000));

    auto *dates = new QGridLayout;
    dates->addWidget(new QLabel(QStringLiteral("Data Inicial"), frame), 0, 0);
    dates->addWidget(new QLabel(QStringLiteral("Data Final"), frame), 0, 1);
    dates->addWidget(DTPDataInicial, 1, 0);
    dates->addWidget(dtpdatafinal, 1, 1);
    // The filter button spans both date rows and sits at their bottom; the stretch in column 3
    // keeps the dates packed to the left.
    dates->addWidget(filtro, 0, 2, 2, 1, Qt::AlignBottom);
    dates->setColumnStretch(3, 1);
    auto *filters = new QGridLayout;
    filters->addWidget(Option1, 0, 0);
    filters->addWidget(Option2, 1, 0);
    filters->addWidget(CBFormulario, 1, 1);
    filters->addWidget(Option3, 2, 0);
    filters->addWidget(CBUsuario, 2, 1);
    filters->setColumnStretch(2, 1);
    auto *left = new QVBoxLayout;
    left->addLayout(dates);
    left->addStretch();
    left->addLayout(filters);
    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->addLayout(left, 1);
    frameLayout->addWidget(Limpa, 0, Qt::AlignBottom);
    frameLayout->addWidget(imprimiracessos, 0, Qt::AlignBottom);

    auto *main = new QVBoxLayout(this);
    main->addWidget(frame);
    main->addWidget(LstAcessos, 1);

    connect(filtro, &ImageButton::clicked, this, [this] { reloadFrom(QStringLiteral("filtro_Click")); });
    // Any change to the start date reloads, including typed ones; Form_Load blocks this signal
    // while it sets the defaults.
    connect(DTPDataInicial, &QDateEdit::dateChanged, this,
            [this] { reloadFrom(QStringLiteral("DTPDataInicial_Change")); });
    // A day clicked in either calendar reloads; the end date typed waits for a click or the filter.
    connect(DTPDataInicial->calendarWidget(), &QCalendarWidget::clicked, this,
            [this] { reloadFrom(QStringLiteral("dtpdatainicial_click")); });
    connect(dtpdatafinal->calendarWidget(), &QCalendarWidget::clicked, this,
            [this] { reloadFrom(QStringLiteral("dtpdatafinal_Click")); });
    // Option1 reloads at once; Option2 and Option3 only enable their list, and the reload waits
    // for a pick from it.
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    // activated fires only on a user's choice, so the setCurrentIndex calls in Form_Load do not
    // load anything.
    connect(CBFormulario, qOverload<int>(&QComboBox::activated), this, [this] { LoadVerAcessoFormulario(); });
    connect(CBUsuario, qOverload<int>(&QComboBox::activated), this, [this] { LoadVerAcessoUsuario(); });
    connect(Limpa, &ImageButton::clicked, this, [this] {
        trapErrors(Label, QStringLiteral("Limpa_Click"), [this](int &line) {
            line = 10;
            limpar();
        });
    });
    connect(imprimiracessos, &ImageButton::clicked, this, [this] { imprimiracessos_Click(); });

    // Form_Load runs last, once every widget it touches exists and is connected.
    Form_Load();
}

UsrRelAcessos::~UsrRelAcessos()
{
    disconnectChildren(this);
}

void UsrRelAcessos::Form_Load()
{
    trapErrors(Label, QStringLiteral("Form_Load"), [this](int &line) {
        line = 10;
        centreOnScreen(this);
        line = 20;
        // The church heading is read once here and reused by every print from this window.
        church_ = ChurchHeading::read();
        line = 30;
        const QDate today = platform().now().date();
        {
            // The blockers keep dateChanged from reloading while the defaults go in; without them,
            // setting the start date would fill the list as soon as the dialog opens.
            const QSignalBlocker startBlocker(DTPDataInicial);
            const QSignalBlocker endBlocker(dtpdatafinal);
            // For example, if today is 31 March, the period runs from 1 March to 31 March.
            DTPDataInicial->setDate(today.addDays(-30));
            dtpdatafinal->setDate(today);
        }
        line = 40;
        CBFormulario->addItems(moduleFilterTexts());
        CBUsuario->addItems(userFilterNames());
        // Index -1 leaves both lists with no pick and empty text, and they stay disabled until
        // their option is chosen.
        CBFormulario->setCurrentIndex(-1);
        CBUsuario->setCurrentIndex(-1);
        CBFormulario->setEnabled(false);
        CBUsuario->setEnabled(false);
    });
}

bool UsrRelAcessos::load(const QString &procedure, AccessFilter filter, const QString &picked)
{
    return trapErrors(Label, procedure, [&](int &line) {
        line = 10;
        // The list is cleared before reading, so a read that fails leaves it empty rather than
        // showing the previous period.
        LstAcessos->clear();
        line = 20;
        // The period is taken from the pickers on each load; picked is the list's current text,
        // empty when nothing has been picked.
        const QList<QStringList> accesses = readAccesses({DTPDataInicial->date(), dtpdatafinal->date(), filter, picked});
        line = 30;
        for (const QStringList &access : accesses)
            LstAcessos->addRow(access);
    });
}

bool UsrRelAcessos::LoadVerAcessoDatas()
{
    return load(QStringLiteral("LoadVerAcessoDatas"), AccessFilter::All, QString());
}

bool UsrRelAcessos::LoadVerAcessoFormulario()
{
    return load(QStringLiteral("LoadVerAcessoFormulario"), AccessFilter::Module, CBFormulario->currentText());
}

bool UsrRelAcessos::LoadVerAcessoUsuario()
{
    return load(QStringLiteral("LoadVerAcessoUsuario"), AccessFilter::User, CBUsuario->currentText());
}

// Option2 takes priority over Option3; with Option1 or no option checked, every access in the
// period is listed.
bool UsrRelAcessos::filterReload()
{
    if (Option2->isChecked())
        return LoadVerAcessoFormulario();
    if (Option3->isChecked())
        return LoadVerAcessoUsuario();
    return LoadVerAcessoDatas();
}

void UsrRelAcessos::reloadFrom(const QString &procedure)
{
    // Errors in the loaders are reported under the loader's name by load's own trapErrors; this
    // outer trap names the handler that started the reload.
    trapErrors(Label, procedure, [this](int &line) {
        line = 10;
        filterReload();
    });
}

void UsrRelAcessos::Option1_Click()
{
    LoadVerAcessoDatas();
}

void UsrRelAcessos::Option2_Click()
{
    // Only the chosen option's list is enabled; the other keeps its pick but cannot be changed.
    CBFormulario->setEnabled(true);
    CBUsuario->setEnabled(false);
}

void UsrRelAcessos::Option3_Click()
{
    CBFormulario->setEnabled(false);
    CBUsuario->setEnabled(true);
}

void UsrRelAcessos::limpar()
{
    filtro->hide();
    // "Por Módulo" keeps its state; an exclusive group cannot clear its chosen button.
    auto *group = Option1->group();
    // The pick lists keep their enabled state and their pick after the options are cleared.
    group->setExclusive(false);
    Option1->setChecked(false);
    Option3->setChecked(false);
    group->setExclusive(true);
    LstAcessos->clear();
}

QList<QStringList> UsrRelAcessos::listedRows() const
{
    QList<QStringList> rows;
    // Rows are copied as displayed, so the report keeps the order of the last column sort.
    rows.reserve(LstAcessos->rowCount());
    for (int row = 0; row < LstAcessos->rowCount(); ++row)
        rows.append(LstAcessos->rowTexts(row));
    return rows;
}

void UsrRelAcessos::imprimiracessos_Click()
{
    trapErrors(Label, QStringLiteral("imprimiracessos_Click"), [this](int &line) {
        line = 10;
        // The check uses the list as it is now, before the reload below.
        if (LstAcessos->rowCount() == 0) {
            showMessage(QStringLiteral("Não há relatório na lista."), MsgIcon::Critical);
            return;
        }
        line = 20;
        // The report prints the period and filter as they stand now; a failed listing prints nothing.
        if (!filterReload())
            return;
        line = 30;
        // The heading combines the church fields read at load, the two dates at print time, and a
        // filter line built from the options and both lists' current texts.
        const AccessReportHeading heading{
            church_.sinodo,
            church_.presbiterio,
            church_.igreja,
            DTPDataInicial->date(),
            dtpdatafinal->date(),
            accessFilterLine(Option1->isChecked(), Option2->isChecked(), Option3->isChecked(),
                             CBFormulario->currentText(), CBUsuario->currentText())};
        line = 40;
        ReportFillAndShow(AccessReportTable, accessReportRows(heading, listedRows()), DRAcessos());
    });
}
