#pragma once
#include "church/CongregationRules.h"

#include <QDialog>

class ImageButton;
class ListView;
class MaskedBox;
class QComboBox;
class QLineEdit;
class ListItem;

// "Cadastro de Congregações": registers, lists, edits, renames, deletes and prints the congregations.
class USRCadastro_de_Congregacoes : public QDialog {
    Q_OBJECT
public:
    explicit USRCadastro_de_Congregacoes(QWidget *parent = nullptr);

private:
    void buildControls();
    void Form_Load();
    void LoadCongregacao();
    void limpar();
    void LstCongegacoes_ItemClick(ListItem *item);
    void Cadastra_Click();
    void Altera_Click();
    void Exclui_Click();
    void Limpa_Click();
    void Imprimir_Click();

    CongregationRecord record() const;
    // The refusal of the name, shown with its message; true when refused.
    bool refused(const QString &name, qint64 ownCodigo);
    // The picked row's code, or 0 with nothing picked.
    qint64 pickedCodigo() const;

    QComboBox *CBNome;
    QLineEdit *txtendereco;
    QLineEdit *txtbairro;
    MaskedBox *txttelefone;
    MaskedBox *txtcelular;
    QLineEdit *txtemail;
    QLineEdit *txtcidade;
    QComboBox *CBUF;
    ImageButton *Altera;
    ImageButton *Exclui;
    ImageButton *Limpa;
    ImageButton *Cadastra;
    ImageButton *Imprimir;
    ListView *LstCongegacoes;
    QLineEdit *conferenome; // hidden: the name of the row picked, as it was when picked
    QComboBox *CBCodigo;    // hidden: the Codigo of the row picked
};
