#pragma once
#include "registers/PersonRegisterWindow.h"

// "Cadastro de Bolsistas": the people the church supports, each with a salary account in the chart,
// and the printed list of the holders shown.
class USRCadastro_de_Bolsistas : public registers::PersonRegisterWindow {
    Q_OBJECT
public:
    explicit USRCadastro_de_Bolsistas(QWidget *parent = nullptr);

private:
    void Imprimir_Click() override;
};
