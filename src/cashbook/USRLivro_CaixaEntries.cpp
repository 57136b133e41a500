// The cash book's entries: "Lançar", the row pick into edit mode, "Alterar", "Excluir" and "Limpar".
#include "cashbook/CashBookLists.h"
#include "cashbook/CashBookWidgets.h"
#include "cashbook/USRLivro_Caixa.h"
#include "common/ErrorReport.h"
#include "common/ListView.h"
#include "common/Platform.h"
#include "db/Module1.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace cashbook;

// CBNome is wired to activated, which Qt emits only for a user's pick, so limpar's
// setCurrentIndex(-1) never raises the stipend hint.
void USRLivro_Caixa::connectEntryHandlers()
{
    connect(Cadastra, &QPushButton::clicked, this, [this] { Cadastra_Click(); });
    connect(Altera, &QPushButton::clicked, this, [this] { Altera_Click(); });
    connect(Exclui, &QPushButton::clicked, this, [this] { Exclui_Click(); });
    connect(Limpa, &QPushButton::clicked, this, [this] { Limpa_Click(); });
    connect(CBNome, qOverload<int>(&QComboBox::activated), this, [this] { CBNome_Click(); });
    connect(LstCaixa, &ListView::itemClicked, this, [this](ListItem *item) { LstCaixa_ItemClick(item); });
}

// The account comes from the caller because new entries read CBNome while edits read CBNome2, the
// box shown in edit mode.
EntryForm USRLivro_Caixa::entryForm(const QString &conta) const
{
    EntryForm form;
    form.data = DTPData->date();
    form.conta = conta;
    form.historico = txtHistorico->text();
    form.valor = txtValor->text();
    // Option2 is tested first, so cash wins if both were somehow checked; with neither checked the
    // origin is None.
    form.origin = Option2->isChecked() ? Origin::Cash : Option1->isChecked() ? Origin::Bank : Origin::None;
    return form;
}

void USRLivro_Caixa::refuse(const EntryRefusal &refusal, QWidget *accountBox)
{
    showMessage(refusal.message, MsgIcon::Critical);
    // A refusal that clears the fields takes precedence over any focus target; accountBox lets
    // each caller focus whichever account box is visible.
    if (refusal.clearsFields)
        limpar();
    else if (refusal.focus == EntryField::Account)
        accountBox->setFocus();
    else if (refusal.focus == EntryField::Amount)
        txtValor->setFocus();
    else if (refusal.focus == EntryField::Date)
        DTPData->setFocus();
}

// After a change of the book: new-entry mode, the day list and the balances up to the selected date.
void USRLivro_Caixa::afterEntryChange()
{
    limpar();
    LoadCaixa();
    SaldosAteData();
}

void USRLivro_Caixa::Cadastra_Click()
{
    // The lambda records the step reached in line, which trapErrors passes by reference and can
    // report if the step fails.
    trapErrors(WindowLabel, QStringLiteral("Cadastra_Click"), [this](int &line) {
        line = 10;
        ConnectDB();
        const auto prepared = prepareNewEntry(GlobalConnection(), entryForm(CBNome->currentText()));
        // The connection is closed between preparing and appending, so a refusal leaves no
        // connection open.
        FechaDB();
        if (const auto *refused = std::get_if<EntryRefusal>(&prepared)) {
            // A NoAccount refusal leaves stipendHint_ as it was; any other refusal sets it true
            // only for EditStipend, e.g. a refused stipend edit makes the next account pick show
            // the stipend hint.
            if (refused->message != EntryMessages::NoAccount)
                stipendHint_ = refused->message == EntryMessages::EditStipend;
            refuse(*refused, CBNome);
            return;
        }
        stipendHint_ = false;
        line = 20;
        ConnectDB();
        appendEntry(GlobalConnection(), std::get<EntryRow>(prepared));
        FechaDB();
        line = 30;
        showMessage(EntryMessages::Recorded, MsgIcon::Information);
        line = 40;
        afterEntryChange();
    });
}

void USRLivro_Caixa::LstCaixa_ItemClick(ListItem *item)
{
    trapErrors(WindowLabel, QStringLiteral("LstCaixa_ItemClick"), [this, item](int &line) {
        line = 10;
        // The buttons switch to edit mode before the empty-list and null checks, so those early
        // returns still leave edit mode on.
        Cadastra->setEnabled(false);
        Altera->setEnabled(true);
        Exclui->setEnabled(true);
        CBNome->hide();
        CBNome2->show();
        if (LstCaixa->rowCount() == 0 || !item)
            return;
        line = 20;
        const QStringList texts = LstCaixa->rowTexts(LstCaixa->indexOfTopLevelItem(item));
        picked_ = pickedEntry(texts);
        CBCodigo->clear();
        // CBCodigo holds only the picked row's code.
        CBCodigo->addItem(texts[CaixaColumn::Codigo]);
        CBAno->setEditText(texts[CaixaColumn::Ano]);
        txtMes->setText(texts[CaixaColumn::Mes]);
        // The day shown is the row's own; the list stays as it is, and the balances (and so the
        // reconciliation's total) follow the day when a month list's row moves it.
        const QDate day = QDate::fromString(texts[CaixaColumn::Data], QStringLiteral("dd/MM/yyyy"));
        // The comparison is made before setDate, since afterwards the two dates always match: a
        // month row dated 14/03/2024 with the picker on 01/03/2024 reloads the balances, a row of
        // the shown day does not.
        const bool dayMoves = day != DTPData->date();
        setDate(DTPData, day);
        if (dayMoves)
            SaldosAteData();
        CBNome2->setEditText(texts[CaixaColumn::Conta]);
        txtHistorico->setText(texts[CaixaColumn::Historico]);
        txtValor->setText(texts[CaixaColumn::Valor]);
        line = 30;
        // An origin text that is neither cash nor bank leaves the radio buttons as they were.
        if (texts[CaixaColumn::Origem] == EntryTexts::Cash)
            Option2->setChecked(true);
        else if (texts[CaixaColumn::Origem] == EntryTexts::Bank)
            Option1->setChecked(true);
        line = 40;
        // When pickNotice has something to say, the message is shown and DefineMes is skipped; the
        // hint is armed only for EditStipend.
        const std::optional<QString> notice = pickNotice(*picked_);
        stipendHint_ = notice == EntryMessages::EditStipend;
        if (notice) {
            showMessage(*notice, MsgIcon::Critical);
            return;
        }
        line = 50;
        // MesNumero takes the row's month text before DefineMes runs.
        MesNumero = txtMes->text();
        DefineMes();
    });
}

void USRLivro_Caixa::Altera_Click()
{
    trapErrors(WindowLabel, QStringLiteral("Altera_Click"), [this](int &line) {
        line = 10;
        // The month box follows the picker's date even when nothing is picked.
        txtMes->setText(QString::number(DTPData->date().month()));
        if (!picked_)
            return;
        line = 20;
        ConnectDB();
        const auto prepared = prepareEdit(GlobalConnection(), *picked_, entryForm(CBNome2->currentText()));
        FechaDB();
        if (const auto *refused = std::get_if<EntryRefusal>(&prepared)) {
            // Refusals that clear the form keep stipendHint_ unchanged; others arm it only for
            // EditStipend.
            if (!refused->clearsFields)
                stipendHint_ = refused->message == EntryMessages::EditStipend;
            refuse(*refused, CBNome2);
            return;
        }
        stipendHint_ = false;
        line = 30;
        ConnectDB();
        changeEntry(GlobalConnection(), *picked_->codigo, std::get<EntryRow>(prepared));
        FechaDB();
        line = 40;
        showMessage(EntryMessages::Changed, MsgIcon::Information);
        line = 50;
        afterEntryChange();
        // The date may have moved with the pick, so the month picker is set from it after the
        // reload.
        setMonthFromSelectedDate();
    });
}

void USRLivro_Caixa::Exclui_Click()
{
    trapErrors(WindowLabel, QStringLiteral("Exclui_Click"), [this](int &line) {
        line = 10;
        if (!picked_)
            return;
        ConnectDB();
        // The refusal check runs before the confirmation, so a refused deletion never asks.
        const std::optional<EntryRefusal> refused = deleteRefusal(GlobalConnection(), *picked_);
        FechaDB();
        if (refused) {
            refuse(*refused, CBNome2);
            return;
        }
        line = 20;
        // The default answer is No; any answer other than Yes drops the pick and returns to
        // new-entry mode.
        if (askYesNo(EntryMessages::ConfirmDelete, MsgIcon::None, QString(), MsgAnswer::No) != MsgAnswer::Yes) {
            limpar();
            return;
        }
        line = 30;
        ConnectDB();
        deleteEntry(GlobalConnection(), *picked_->codigo);
        FechaDB();
        line = 40;
        showMessage(EntryMessages::Deleted, MsgIcon::Information);
        line = 50;
        afterEntryChange();
        setMonthFromSelectedDate();
    });
}

void USRLivro_Caixa::Limpa_Click()
{
    trapErrors(WindowLabel, QStringLiteral("Limpa_Click"), [this](int &line) {
        line = 10;
        limpar();
    });
}

void USRLivro_Caixa::CBNome_Click()
{
    trapErrors(WindowLabel, QStringLiteral("CBNome_Click"), [this](int &line) {
        line = 10;
        // The hint is shown only while the last row looked at or refused was a stipend one.
        if (stipendHint_)
            showMessage(EntryMessages::StipendHint);
    });
}

// Back to new-entry mode: nothing picked, the fields empty; the cash/bank choice and the date stay.
void USRLivro_Caixa::limpar()
{
    trapErrors(WindowLabel, QStringLiteral("limpar"), [this](int &line) {
        line = 10;
        txtValor->clear();
        txtHistorico->clear();
        // Index -1 leaves no account chosen, and CBNome is shown again in place of the edit-mode
        // box.
        CBNome->setCurrentIndex(-1);
        CBNome->show();
        CBNome2->hide();
        txtValor->setText(QStringLiteral("0,00"));
        line = 20;
        // Dropping the pick is what makes Altera and Exclui return at once until a row is picked
        // again.
        picked_.reset();
        CBCodigo->clear();
        Cadastra->setEnabled(true);
        Altera->setEnabled(false);
        Exclui->setEnabled(false);
    });
}
