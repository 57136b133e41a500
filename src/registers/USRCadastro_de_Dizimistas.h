#pragma once
#include "registers/PersonRegisterWindow.h"

// "Cadastro de Dizimistas": the givers of the tithes, bound to their congregations, and the blank
// tithe collection sheet of a congregation.
class USRCadastro_de_Dizimistas : public registers::PersonRegisterWindow {
    Q_OBJECT
public:
    explicit USRCadastro_de_Dizimistas(QWidget *parent = nullptr);

private:
    void Imprimir_Click() override;
};
