#pragma once
// The windows of the pastors', evangelists' and employees' registers: the people-register window
// over the register's description, printing its own list.
#include "registers/PastorTitular.h"
#include "registers/PersonRegisterWindow.h"
#include "registers/StaffKind.h"

class QButtonGroup;

namespace registers {

class StaffRegisterWindow : public PersonRegisterWindow {
    Q_OBJECT
protected:
    StaffRegisterWindow(StaffKind kind, QWidget *parent);
    StaffKind kind() const { return kind_; }

private:
    void Imprimir_Click() override;
    const StaffKind kind_;
};

} // namespace registers

// "Cadastro de Pastores": one titular pastor at a time, chosen with the option pair.
class USRCadastro_de_Pastores : public registers::StaffRegisterWindow {
    Q_OBJECT
public:
    explicit USRCadastro_de_Pastores(QWidget *parent = nullptr);

private:
    void addOwnControls(QGridLayout *grid, int row) override;
    QList<QPair<QString, QVariant>> ownColumns() const override;
    std::optional<registers::EntryRefusal> ownRefusal(const registers::PersonRecord &record) override;
    void pickOwnColumns(const QStringList &listTexts) override;
    void clearOwnControls() override;
    registers::TitularChoice titularChoice() const;
    // The pastor being changed; none while a new pastor is entered.
    std::optional<qint64> editing() const;

    QRadioButton *Option1 = nullptr; // "Pastor Titular"
    QRadioButton *Option6 = nullptr; // "Pastor Auxiliar"
    QButtonGroup *titularGroup = nullptr;
};

// "Cadastro de Evangelistas".
class USRCadastro_de_Evangelistas : public registers::StaffRegisterWindow {
    Q_OBJECT
public:
    explicit USRCadastro_de_Evangelistas(QWidget *parent = nullptr);
};

// "Cadastro de Funcionários".
class USRCadastro_de_Funcionarios : public registers::StaffRegisterWindow {
    Q_OBJECT
public:
    explicit USRCadastro_de_Funcionarios(QWidget *parent = nullptr);
};
