#pragma once
#include "church/ChurchRules.h"

#include <QDialog>

class ImageButton;
class ListView;
class MaskedBox;
class QComboBox;
class OrganisationDatePicker;
class QLineEdit;
class ListItem;

// "Cadastro da Igreja": the church's own record, its list, insert and edit.
class USRCadastro_de_Igreja : public QDialog {
    Q_OBJECT
public:
    explicit USRCadastro_de_Igreja(QWidget *parent = nullptr);

private:
    void buildControls();
    void Form_Load();
    void LoadIgreja();
    void limpar();
    void LstIgreja_ItemClick(ListItem *item);
    void Cadastra_Click();
    void Altera_Click();
    void Limpa_Click();

    ChurchRecord record() const;
    // Refuses the record with its message and puts the focus in the box concerned; true when refused.
    bool refused(const ChurchRecord &record);
    // After a clear nothing is picked: the edit waits for a new pick.
    void forgetPick();
    void setOrganisationDate(const QDate &date);

    QComboBox *CBNome;
    OrganisationDatePicker *DTPData;
    MaskedBox *txtcnpj;
    QLineEdit *txtendereco;
    QLineEdit *txtnum;
    QLineEdit *txtcomplemento;
    QLineEdit *txtbairro;
    QLineEdit *txtcidade;
    QComboBox *CBUF;
    MaskedBox *txtcep;
    MaskedBox *txtddd;
    MaskedBox *txttelefone;
    MaskedBox *txtcelular;
    QLineEdit *txtemail;
    QLineEdit *txtordem;
    QLineEdit *txthpage;
    QComboBox *CBTesoureiro;
    QLineEdit *txtsinodo;
    QLineEdit *txtsin;
    QLineEdit *txtpresbiterio;
    QLineEdit *txtpresb;
    ImageButton *Limpa;
    ImageButton *Altera;
    ImageButton *Cadastra;
    ListView *LstIgreja;
    QComboBox *CBCodigo; // hidden: the Codigo of the row picked
    QLineEdit *txtigreja; // hidden: the name of the last row listed, handed to the main window
};
