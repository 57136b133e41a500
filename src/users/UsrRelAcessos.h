#pragma once
#include "common/report/ChurchHeading.h"
#include "users/AccessLogRules.h"

#include <QDialog>

class ImageButton;
class ListView;
class QComboBox;
class QDateEdit;
class QRadioButton;

// The access-log viewer: the accesses of a period, all of them or those of one module or one
// user, sorted by a clicked column, and printed as the access-log report.
class UsrRelAcessos : public QDialog {
    Q_OBJECT
public:
    explicit UsrRelAcessos(QWidget *parent = nullptr);
    ~UsrRelAcessos() override;

private:
    void Form_Load();
    // The loaders refill the list; false when the reading failed (already reported).
    bool LoadVerAcessoDatas();
    bool LoadVerAcessoFormulario();
    bool LoadVerAcessoUsuario();
    bool load(const QString &procedure, AccessFilter filter, const QString &picked);
    // Lists by the chosen option, every access of the period when none is chosen.
    bool filterReload();
    void reloadFrom(const QString &procedure);
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void limpar();
    void imprimiracessos_Click();
    QList<QStringList> listedRows() const;

    QDateEdit *DTPDataInicial;
    QDateEdit *dtpdatafinal;
    ImageButton *filtro;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QRadioButton *Option3;
    QComboBox *CBFormulario;
    QComboBox *CBUsuario;
    ImageButton *Limpa;
    ImageButton *imprimiracessos;
    ListView *LstAcessos;
    ChurchHeading church_;
};
