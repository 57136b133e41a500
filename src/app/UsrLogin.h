#pragma once
#include <QDate>
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class ClickableLabel;
class USRPrincipal;

// The sign-in window: the first window of a run.
class UsrLogin : public QDialog {
    Q_OBJECT
public:
    explicit UsrLogin(QWidget *parent = nullptr);
    // The main window shown by a successful sign-in (it outlives this window).
    USRPrincipal *mainWindow() const { return main_; }

private:
    void Form_Load();
    void Combo5_Click();
    void cmdLogin_Click();
    void cmdsair_Click();
    void CommandWhats_Click();
    void Label14_Click();
    void refuse();
    void writeCurrentUser(const QString &name);

    QComboBox *Combo5;
    QLineEdit *txtSenha;
    QPushButton *cmdLogin;
    QPushButton *cmdSair;
    QPushButton *CommandWhats;
    ClickableLabel *Label14;
    QDate Data;
    USRPrincipal *main_ = nullptr;
};
