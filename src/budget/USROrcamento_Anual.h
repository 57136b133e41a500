/*
 * Declares the annual budget window: its controls, the handlers wired to them, and the helpers
 * those handlers share to load a year, look up an account and redraw the totals.
 */
#pragma once
#include "common/Money.h"

#include <QDialog>
#include <QString>

class ImageButton;
class ListView;
class QColor;
class QComboBox;
class QDateEdit;
class QLineEdit;
class ListItem;

namespace budget {
struct ChartAccount;
}

// The annual budget: one planned amount per account and year, the year's planned receipts and
// expenses and their difference, and the blank form for the council.
class USROrcamento_Anual : public QDialog {
    Q_OBJECT
public:
    explicit USROrcamento_Anual(QWidget *parent = nullptr);
    ~USROrcamento_Anual() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void Form_Load();
    void CBAno_Click();
    void CBNome_Change();
    void CBNome_Click();
    void LstOrcamento_ItemClick(ListItem *item);
    void Cadastra_Click();
    void Altera_Click();
    void Exclui_Click();
    void Limpa_Click();
    void Imprimir_Click();

    void LoadContaIndividual();
    void showAccount(const budget::ChartAccount *account);
    bool LoadOrcamento();
    Money apurasuperavit();
    void reloadWithDifference();
    void limpar();
    void toOpeningButtons();
    void finishChange();
    void afterVanishedLine();
    bool refused(const QString &ano);
    void paintDifference(const QColor &text);

    QComboBox *CBAno = nullptr;
    QComboBox *CBNome = nullptr;
    QLineEdit *txtvalor = nullptr;
    QLineEdit *txtReceitas = nullptr;
    QLineEdit *txtDespesas = nullptr;
    QLineEdit *txtresultado = nullptr;
    ImageButton *Altera = nullptr;
    ImageButton *Exclui = nullptr;
    ImageButton *Limpa = nullptr;
    ImageButton *Cadastra = nullptr;
    ImageButton *Imprimir = nullptr;
    ListView *LstOrcamento = nullptr;
    // Codigo of the row picked in the list. When it is empty, nothing is picked and Alterar and
    // Excluir return at once.
    QComboBox *CBCodigo = nullptr;
    QDateEdit *DTPData = nullptr;
    // These hidden boxes carry the account's sub-account, binding and category into the stored
    // line.
    QLineEdit *subconta = nullptr;
    QLineEdit *txtvinculo = nullptr;
    QLineEdit *txtclassificacao = nullptr;

    // Kind and id of the account last looked up from the name box, stored with a new or changed
    // line; both are empty when the name is no account.
    QString TipoContaSelecionada;
    QString IdContaSelecionada;
    // Shown amount of an existing line for the same year and account, found by Cadastra_Click; it
    // is cleared after a save.
    QString ValorJaOrcado;
};
