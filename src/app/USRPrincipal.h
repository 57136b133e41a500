#pragma once
#include <QMainWindow>

class QLineEdit;

// The main window: one button per module, each behind the church check, the right check and an
// access-log row.
class USRPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // The signed-in user, handed over by the sign-in.
    USRPrincipal(qint64 userCodigo, const QString &user, QWidget *parent = nullptr);
    ~USRPrincipal() override;

    // The open main window, if any (the church window keeps its church-name box current).
    static USRPrincipal *instance();
    QLineEdit *churchNameBox() const { return txtigreja; }

private:
    void Form_Load();
    void LoadAcessos();
    void LoadIgreja();
    void moduleClicked(const QString &button);
    void igreja_Click();
    void sair_Click();
    bool ChurchGate(int &line);
    void openModuleWindowOnly(const QString &button);

    QLineEdit *txtigreja;
};
