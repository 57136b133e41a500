#pragma once
// The window every people register shows: the person's boxes, the button row, the list of the
// register, and the workflow of new-entry and picked modes. A register's window gives its
// description, adds its own controls and checks through the hooks below, and prints its own report.
#include "registers/PersonRegister.h"
#include "registers/PersonRules.h"

#include "db/Row.h"

#include <QDialog>

#include <optional>

class ImageButton;
class ListView;
class MaskedBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QRadioButton;

namespace registers {

class PersonRegisterWindow : public QDialog {
    Q_OBJECT
public:
    ~PersonRegisterWindow() override;

    // The key of the person picked, held by the window alone; none in new-entry mode.
    std::optional<qint64> pickedCodigo() const { return picked_; }
    // The picked person's name as it stood when picked.
    const QString &NomeSelecionado() const { return nomeSelecionado_; }

protected:
    PersonRegisterWindow(const PersonRegister &reg, QWidget *parent);
    // Builds the controls (with the register's own) and runs the load step; called by the register's
    // window at the end of its constructor.
    void setUp();

    // The register's own parts. `addOwnControls` places controls beside the congregation box
    // (grid columns 4 and 5 of `row`). `ownColumns` are written with the person; `ownRefusal` runs
    // after the congregation checks and before the name check; `pickOwnColumns` sets the own controls
    // from a picked row's list texts; `clearOwnControls` is part of limpar.
    virtual void addOwnControls(QGridLayout *grid, int row);
    virtual QList<QPair<QString, QVariant>> ownColumns() const;
    virtual std::optional<EntryRefusal> ownRefusal(const PersonRecord &record);
    virtual void pickOwnColumns(const QStringList &listTexts);
    virtual void clearOwnControls();
    // The print button.
    virtual void Imprimir_Click() = 0;

    const PersonRegister &reg() const { return reg_; }
    const QString &label() const { return label_; }
    PersonRecord record() const;

    // The loaders of the list; LoadNamed returns the rows it listed.
    void LoadAll();
    Rows LoadNamed(const QString &name);
    void LoadOfCongregation(const QString &congregacao);

    QComboBox *CBNome = nullptr;
    QLineEdit *txtendereco = nullptr;
    QLineEdit *txtbairro = nullptr;
    MaskedBox *txttelefone = nullptr;
    MaskedBox *txtcelular = nullptr;
    QLineEdit *txtemail = nullptr;
    QLineEdit *txtcidade = nullptr;
    QComboBox *CBUF = nullptr;
    QComboBox *CBLocal = nullptr;
    QLineEdit *NumeroCong = nullptr;
    QRadioButton *ATUALIZANDO = nullptr;
    ImageButton *Altera = nullptr;
    ImageButton *Exclui = nullptr;
    ImageButton *Limpa = nullptr;
    ImageButton *Cadastra = nullptr;
    ImageButton *Imprimir = nullptr;
    ListView *list = nullptr;

private:
    void buildControls();
    void setTabPath();
    void connectEvents();
    void Form_Load();
    void Cadastra_Click();
    void Altera_Click();
    void Exclui_Click();
    void Limpa_Click();
    void limpar();
    void ItemClick();
    void CBNome_Click(int index);
    void CBLocal_Click(int index);
    void ATUALIZANDO_Click();

    void addRows(const Rows &rows);
    void fillNameBox();
    // Puts a person's list texts into the boxes and keeps its key and name.
    void showPerson(const QStringList &texts);
    void enterNewEntryMode();
    void enterPickedMode();
    // Shows the refusal, moves the focus, and lists the namesakes of a name taken; true when refused.
    bool refused(const PersonRecord &record, qint64 ownCodigo);
    // The row picked was deleted meanwhile: said, listed anew, nothing picked.
    void personGone();
    QString listEvent(const QString &event) const;

    const PersonRegister &reg_;
    const QString label_;
    std::optional<qint64> picked_;
    QString nomeSelecionado_;
};

} // namespace registers
