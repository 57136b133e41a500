/*
 * Declares the chart-of-accounts dialog, which registers, renames, deletes, lists and prints
 * accounts. It holds one handler per widget action (click or change) and private helpers that fill
 * the lists, tick the debit/credit type and enable or disable groups of controls. Each widget
 * pointer starts null and is filled when the controls are built. The class choice is kept apart
 * from the class box's text, so two classes with the same name can still be told apart.
 */
#pragma once
#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class ImageButton;
class ListView;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class ListItem;

// The chart of accounts: registers, renames, deletes, lists and prints accounts.
class USRCadastro_de_Contas : public QDialog {
    Q_OBJECT
public:
    explicit USRCadastro_de_Contas(QWidget *parent = nullptr);

private:
    void buildControls();
    void Form_Load();
    void Cadastra_Click();
    void Altera_Click();
    void Exclui_Click();
    void Limpa_Click();
    void Imprimir_Click();
    void Option1_Click();
    void Option2_Click();
    void Option15_Click();
    // Takes the procedure name so the error report names the step that hid the pastor label.
    void hidePastorFor(const QString &procedure);
    void Combo1_Click();
    void CBNome_Click();
    void CBNome_Change();
    void CBSubConta_Click(int index);
    void CBSubconta_Change();
    void LstContas_ItemClick(ListItem *item);
    void LoadConta();
    void LoadContaIndividual();

    // Takes the procedure name for the error report, as hidePastorFor does, besides the type to
    // tick.
    void chooseType(const QString &procedure, const QString &tipo);
    void limpar();
    void fillAccountNames();
    void fillClasses(const QString &tipo);
    void setTypePairEnabled(bool enabled);
    void setCategoryFramesEnabled(bool enabled);
    void hidePastor();
    // Returns the text of whichever option is ticked inside the given frame; it only reads the
    // widgets.
    QString tickedOption(QGroupBox *frame) const;

    QComboBox *CBNome = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    // Groups Option1 and Option2 so that exactly one of the debit/credit pair can be ticked at a
    // time.
    QButtonGroup *typePair = nullptr;
    QGroupBox *Frame4 = nullptr;
    QGroupBox *Frame3 = nullptr;
    // The category radio buttons, held as one list rather than one member each.
    QList<QRadioButton *> categoryButtons;
    QComboBox *CBSubConta = nullptr;
    QLabel *LabelPastor = nullptr;
    QComboBox *Combo1 = nullptr;
    ImageButton *Altera = nullptr;
    ImageButton *Exclui = nullptr;
    ImageButton *Limpa = nullptr;
    ImageButton *Cadastra = nullptr;
    ImageButton *Imprimir = nullptr;
    ListView *LstContas = nullptr;
    // A hidden list that carries the key of the row picked from LstContas.
    QComboBox *CBCodigo = nullptr;
    QLineEdit *txtEnquadra = nullptr;
    QLineEdit *txtLocal = nullptr;

    // The class picked from the class list; it decides between same-named classes while the box
    // still shows its name.
    std::optional<qint64> pickedClass;
    // The class name stored with pickedClass.
    QString pickedClassName;
};
