/*
 * Declares the dialog that registers and deletes accounting classes. It holds the name box, the
 * debit/credit pair, three picture buttons, the list of classes and a hidden box with the picked
 * row's key, plus the handlers and loaders that tie them together.
 */
#pragma once
#include <QDialog>

class ImageButton;
class ListView;
class QButtonGroup;
class QComboBox;
class QRadioButton;
class ListItem;

// The accounting classes of the chart: registers and deletes classes.
class USRCadastro_de_SubConta : public QDialog {
    Q_OBJECT
public:
    explicit USRCadastro_de_SubConta(QWidget *parent = nullptr);

private:
    void buildControls();
    void Form_Load();
    void Cadastra_Click();
    void Exclui_Click();
    void Limpa_Click();
    void CBNome_Click();
    void LstEnquadramento_ItemClick(ListItem *item);
    void LoadSubConta();
    void LoadSubContaIndividual();
    void limpar();

    QComboBox *CBNome = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QButtonGroup *typePair = nullptr;
    ImageButton *Exclui = nullptr;
    ImageButton *Limpa = nullptr;
    ImageButton *Cadastra = nullptr;
    ListView *LstEnquadramento = nullptr;
    // Hidden; its text is the Codigo of the picked row and is empty when no row is picked.
    QComboBox *CBCodigo = nullptr;
};
