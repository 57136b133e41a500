#pragma once
// "Lançamentos de Dízimos e Ofertas": the tithes and offerings received, by tither, account, day and
// cash or bank; the day's or month's list with its totals per account; the change and deletion of a
// picked tithe; the tenth owed to the national council; the deacons' daily sheet.
#include "common/report/ChurchHeading.h"

#include <QDialog>

#include <optional>

class ListView;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class ListItem;

namespace tithes {
struct TitheForm;
struct TitheRefusal;
}

class USRDizimos_Ofertas : public QDialog {
    Q_OBJECT
public:
    explicit USRDizimos_Ofertas(QWidget *parent = nullptr);
    ~USRDizimos_Ofertas() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QFrame *buildEntryFrame();
    QGroupBox *buildCouncilFrame();
    QGroupBox *buildDeaconFrame();
    void connectHandlers();

    void Form_Load();
    void loadLists();
    void CBNome_Click();
    void CBConta_Click();
    void CBNome2_Change();
    void CBAno_Click(int index);
    void CBMes_Click(int index);
    void DTPData_Change(const QString &procedure);
    void filtro_Click();
    void Verdia_Click();
    void Grava_Click();
    void Limpa_Click();
    void LstDizimos_ItemClick(ListItem *item);
    void Altera_Click();
    void Exclui_Click();
    void Boleto_Click();
    void Imprimir_Click();
    void ChameleonBtn2_Click();
    void ok_Click();

    // The day list with the day's summary, or the month list with the month's: list, summary, caption
    // and buttons always tell the same view.
    void showDayView();
    void showMonthView();
    void LoadSupremo();
    void LoadMes();
    void limpar();
    void entryMode();
    void afterChange();
    void setDate(const QDate &date);
    void accountsOf(const QString &congregacao, QComboBox *box);
    tithes::TitheForm form(QComboBox *tither, QComboBox *account) const;
    void refuse(const tithes::TitheRefusal &refusal, QComboBox *tither, QComboBox *account);

    QDateEdit *DTPData = nullptr;
    QComboBox *CBAno = nullptr;
    QComboBox *CBMes = nullptr;
    QComboBox *CBNome = nullptr;
    QComboBox *CBConta = nullptr;
    QComboBox *CBNome2 = nullptr;
    QComboBox *CBConta2 = nullptr;
    QLineEdit *txtValor = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QButtonGroup *origins_ = nullptr;
    QPushButton *Altera = nullptr;
    QPushButton *Exclui = nullptr;
    QPushButton *Limpa = nullptr;
    QPushButton *Grava = nullptr;
    QPushButton *Imprimir = nullptr;
    QPushButton *filtro = nullptr;
    QPushButton *Verdia = nullptr;
    ListView *LstResumoDizimos = nullptr;
    QLabel *Label323 = nullptr;
    QLineEdit *txtsaldoresumo = nullptr;
    ListView *LstDizimos = nullptr;
    QLineEdit *Text6 = nullptr;
    QLineEdit *Text5 = nullptr;
    QLineEdit *Text2 = nullptr;
    QPushButton *Boleto = nullptr;
    QGroupBox *Frame7 = nullptr;
    QComboBox *CBCongregacao = nullptr;
    QLineEdit *txtdiacono1 = nullptr;
    QLineEdit *txtdiacono2 = nullptr;
    QPushButton *ok = nullptr;
    QPushButton *ChameleonBtn2 = nullptr;

    ChurchHeading church_;
    std::optional<qint64> picked_; // the key of the tithe picked in the list
};
