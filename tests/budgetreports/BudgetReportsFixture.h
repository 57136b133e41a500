#pragma once
// The worked year of the budget reports: the 2024 budget, the year's cash book and tithes, and rows of
// 2023 that no 2024 figure may take in.
//
//   budget 2024   C DIZIMOS SEDE 1.000,00, OFERTAS ESPECIAIS 234,5, ALUGUEL RECEBIDO 100,00 (never used)
//                 D ENERGIA 600,00, AGUA 80,00, MISSOES 250,00 (no class); X ESTRANHA 999,00
//   cash book     C OFERTAS ESPECIAIS 200,00, DIZIMOS SEDE 25,00, BAZAR 50,00 (never budgeted)
//                 D ENERGIA 350,00 + 300,00, AGUA 80,00, LANCHES 5,00 + 10,00 (month "MARCO"); DEP 100,00
//   tithes        DIZIMOS SEDE 300,00 + 120,00, DIZIMOS VILA NOVA 80,00, ANIVERSARIANTES 10,00
#include "reports/ReportsFixture.h"

// A report line of the budget reports: 20 blanks, the name, then the amount; and a TOTAL line.
inline QString item(const QString &name, const QString &amount)
{
    return QString(20, u' ') + name + u'|' + amount;
}
inline QString total(const QString &amount)
{
    return QString(15, u' ') + "TOTAL|" + amount;
}

class BudgetReportsTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        setOpening("1.000,00", "600,00", "400,00", "2023-12-31");
        plan("2024", "C", "DIZIMOS SEDE", "1.000,00", "RECEITAS ECLESIÁSTICAS");
        plan("2024", "C", "OFERTAS ESPECIAIS", "234,5", "RECEITAS DIVERSAS");
        plan("2024", "C", "ALUGUEL RECEBIDO", "100,00", "RECEITAS DIVERSAS");
        plan("2024", "D", "ENERGIA", "600,00", "DESPESAS ADMINISTRATIVAS");
        plan("2024", "D", "MISSOES", "250,00", "");
        plan("2024", "D", "AGUA", "80,00", "DESPESAS ADMINISTRATIVAS");
        plan("2024", "X", "ESTRANHA", "999,00", "RECEITAS DIVERSAS");
        plan("2023", "C", "DIZIMOS SEDE", "5.000,00", "RECEITAS ECLESIÁSTICAS");
        plan("2023", "D", "ENERGIA", "4.000,00", "DESPESAS ADMINISTRATIVAS");

        entry("2024-01-10", "C", "BANCO", "200,00", "OFERTAS ESPECIAIS", "RECEITAS DIVERSAS");
        entry("2024-01-12", "C", "DINHEIRO", "25,00", "DIZIMOS SEDE", "RECEITAS ECLESIÁSTICAS");
        entry("2024-03-02", "C", "DINHEIRO", "50,00", "BAZAR", "RECEITAS DIVERSAS");
        entry("2024-03-15", "D", "BANCO", "300,00", "ENERGIA", "DESPESAS ADMINISTRATIVAS");
        entry("2024-01-15", "D", "DINHEIRO", "350,00", "ENERGIA", "DESPESAS ADMINISTRATIVAS");
        entry("2024-02-03", "D", "DINHEIRO", "80,00", "AGUA", "DESPESAS ADMINISTRATIVAS");
        entry("2024-03-20", "D", "DINHEIRO", "10,00", "LANCHES", "CAUSAS LOCAIS");
        exec("UPDATE TBCaixa SET mes = 'MARCO' WHERE Codigo = (SELECT max(Codigo) FROM TBCaixa)");
        entry("2024-01-22", "D", "DINHEIRO", "5,00", "LANCHES", "CAUSAS LOCAIS");
        entry("2024-01-20", "DEP", "DINHEIRO", "100,00", "DEPÓSITOS", "");
        entry("2023-12-31", "D", "DINHEIRO", "999,00", "ENERGIA", "DESPESAS ADMINISTRATIVAS");
        tithe("2024-01-07", "DINHEIRO", "300,00", "DIZIMOS SEDE");
        tithe("2024-03-10", "BANCO", "120,00", "DIZIMOS SEDE");
        tithe("2024-02-11", "DINHEIRO", "80,00", "DIZIMOS VILA NOVA", "VILA NOVA");
        tithe("2024-05-05", "DINHEIRO", "10,00", "ANIVERSARIANTES", "SEDE", "OFERTAS");
        tithe("2023-12-31", "DINHEIRO", "777,00", "DIZIMOS SEDE");
    }
    void plan(const QString &ano, const QString &tipo, const QString &conta, const QString &valor,
              const QString &subconta)
    {
        exec("INSERT INTO TBOrcamento (conta, ano, tipo, valor, subconta, Classificacao, ID) "
             "VALUES (?, ?, ?, ?, ?, '', '')",
             {conta, ano, tipo, valor, subconta});
    }
};
