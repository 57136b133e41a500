#pragma once
#include <QDialog>
#include <QMap>
#include <QSet>

class ImageButton;
class ListView;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
struct UserRow;

// The users window: adds users with their password and rights, changes a password once the
// previous one is confirmed, changes the rights.
class USRCadastro_de_Senhas : public QDialog {
    Q_OBJECT
public:
    explicit USRCadastro_de_Senhas(QWidget *parent = nullptr);
    ~USRCadastro_de_Senhas() override;

private:
    void Form_Load();
    void refillNames();
    void LoadUsuarios();
    void LoadUsuariosclick();
    void CBNome_Change();
    void Cadastra_Click();
    void Altera_Click();
    void Limpa_Click();
    void limpar();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();

    void showUsers(const QList<UserRow> &users);
    void setPreviousPasswordShown(bool shown);
    void untickRights();
    QSet<QString> tickedRights() const;
    // The picked user's key while that user's name is the one shown; 0 otherwise.
    qint64 shownPick() const;
    void forgetPick();

    QRadioButton *Option1;
    QRadioButton *Option2;
    QRadioButton *Option3;
    QButtonGroup *modes;
    QComboBox *CBNome;
    QLabel *Label2;
    QLineEdit *txtsenhaanterior;
    QLineEdit *txtsenha;
    QLineEdit *txtconfirmasenha;
    ImageButton *Altera;
    ImageButton *Limpa;
    ImageButton *Cadastra;
    QMap<QString, QCheckBox *> rightBoxes; // by TBSenha right column
    ListView *LstSenha;

    qint64 pickedCodigo_ = 0;
    QString pickedName_;
};
