#pragma once
// What the report window keeps for the reports of one opening: the selected month, the church
// record and the figures of the last statement made. Every report recomputes what it prints; later
// reports of the same opening may read these (the budget and statistics reports do).
#include "common/Money.h"
#include "db/Row.h"

#include <QString>

// The church record's texts, in this order: sinodo, siglasinodo, presbiterio, siglapresbiterio,
// endereco, numero, complemento, bairro, Cidade, uf, cep, ddd, telefone, Celular, Email, Data,
// cnpj, ordem, hpage.
struct DadosIgreja {
    QString sinodo, siglasinodo, presbiterio, siglapresbiterio, endereco, numero, complemento, bairro, Cidade, uf,
        cep, ddd, telefone, Celular, Email, Data, cnpj, ordem, hpage;

    static DadosIgreja from(const Row &church);
};

struct ReportWindowState {
    QString MesSelecionado;
    DadosIgreja dadosIgreja;
    // The figures of the last statement made.
    Money SaldoAnterior, ResultadoPeriodo, SaldoAtual;
    Money TotalCreditos, TotalDebitos;
    Money ResultadoBalanco, SaldoAtualBalanco;
};
