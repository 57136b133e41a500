#pragma once
// The worked church of the statements' tests: an opening balance, entries of every type and tithes
// of two congregations, written with SQL as the cash book and the tithes window write them.
#include "cashbook/CashBookFixture.h"
#include "db/Module1.h"
#include "reports/FinancialStatements.h"

#include <QStringList>

class ReportsTest : public CashBookTest {
protected:
    // An entry of an account in a class.
    void entry(const QString &day, const QString &tipo, const QString &origem, const QString &valor,
               const QString &conta, const QString &subconta, const QString &historico = {})
    {
        addEntry(day, tipo, origem, valor, conta, historico);
        exec("UPDATE TBCaixa SET subconta = ? WHERE Codigo = (SELECT max(Codigo) FROM TBCaixa)", {subconta});
    }
    void tithe(const QString &day, const QString &origem, const QString &valor, const QString &conta,
               const QString &congregacao = QStringLiteral("SEDE"),
               const QString &subconta = QStringLiteral("RECEITAS ECLESIÁSTICAS"))
    {
        addTithe(day, origem, valor, conta, {}, subconta);
        exec("UPDATE TBDizimos SET congregacao = ? WHERE Codigo = (SELECT max(Codigo) FROM TBDizimos)",
             {congregacao});
    }
    // The worked example: 1.000,00 on 31/12/2023, then January and one February payment.
    void workedExample()
    {
        setOpening("1.000,00", "600,00", "400,00", "2023-12-31");
        tithe("2024-01-07", "DINHEIRO", "300,00", "DIZIMOS SEDE");
        entry("2024-01-10", "C", "BANCO", "200,00", "OFERTAS ESPECIAIS", "RECEITAS DIVERSAS", "OFERTA DE NATAL");
        entry("2024-01-15", "D", "DINHEIRO", "50,00", "ENERGIA", "DESPESAS ADMINISTRATIVAS", "CONTA DE LUZ");
        entry("2024-01-20", "DEP", "DINHEIRO", "100,00", "DEPÓSITO", "", "DEPÓSITO NO BANCO");
        entry("2024-02-03", "D", "DINHEIRO", "80,00", "AGUA", "DESPESAS ADMINISTRATIVAS", "CONTA DE ÁGUA");
    }
    Money periodBalanceAtEndOf(const QDate &day)
    {
        return balanceAtEndOf(db(), day);
    }
    // The statement's rows as "subconta|valor" (TBRelBalancetes) texts, a missing column as "-".
    static QStringList lines(const QList<ReportRow> &rows, const QStringList &columns)
    {
        QStringList out;
        for (const ReportRow &row : rows) {
            QStringList cells;
            for (const QString &c : columns) {
                QString cell = QStringLiteral("-");
                for (const auto &pair : row)
                    if (pair.first == c)
                        cell = pair.second;
                cells << cell;
            }
            out << cells.join(u'|');
        }
        return out;
    }
    static StatementChurch church()
    {
        return {"SINODO NORTE", "PRESBITERIO LESTE", "IGREJA CENTRAL", "MARIA TESOUREIRA", "CAMPINAS", "SP"};
    }
};
