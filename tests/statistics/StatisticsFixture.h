/*
 * Gives the statistics tests helpers that each insert one row into the cash book, tithe, budget or
 * stipend table through the inherited exec with bound values. Every column a helper does not take
 * gets a fixed value. Tests call the helpers to seed the tables before the code under test reads
 * them; the helpers keep no state of their own.
 */
#pragma once
// The rows the statistics and the support statement read, written with SQL as the cash book, the
// tithes, the budget and the stipend windows write them.
#include "support/TestDatabase.h"

class StatisticsTest : public DatabaseTest {
public:
    using DatabaseTest::exec;

    // Every cash row is dated the 10th of March of ano with month MARÇO, and its Historico repeats
    // conta, so tests vary only year, account, type, category and amount.
    void cash(const QString &ano, const QString &conta, const QString &tipo, const QString &classificacao,
              const QString &valor)
    {
        exec("INSERT INTO TBCaixa (Data, ano, mes, conta, Historico, valor, tipo, subconta, Classificacao, origem) "
             "VALUES (?, ?, 'MARÇO', ?, ?, ?, ?, 'CLASSE', ?, 'DINHEIRO')",
             {ano + "-03-10", ano, conta, conta, valor, tipo, classificacao});
    }
    // id fills the ID column, which the tests set to kinds such as D, O, OM or OE; an empty
    // QVariant binds SQL NULL.
    void tithe(const QString &ano, const QVariant &id, const QString &valor)
    {
        exec("INSERT INTO TBDizimos (Data, Dizimista, congregacao, subconta, conta, valor, ano, mes, ID, contagem, "
             "Classificacao, origem) VALUES (?, 'ANA', 'SEDE', 'RECEITAS', 'DIZIMOS SEDE', ?, ?, 'MARÇO', ?, '1', "
             "'DIZIMOS', 'BANCO')",
             {ano + "-03-10", valor, ano, id});
    }
    // id defaults to an empty string rather than NULL for lines that carry no kind.
    void budget(const QString &ano, const QString &conta, const QString &tipo, const QString &classificacao,
                const QString &valor, const QString &id = {})
    {
        exec("INSERT INTO TBOrcamento (ano, conta, tipo, valor, subconta, Classificacao, ID) "
             "VALUES (?, ?, ?, ?, 'CLASSE', ?, ?)",
             {ano, conta, tipo, valor, classificacao, id});
    }
    // A stipend payment: the 19 amounts in the order of supportAmountColumns().
    void stipend(const QString &pastor, const QString &ano, const QString &mes, const QStringList &amounts)
    {
        static const QStringList columns = {"congruas", "FAP", "Combustivel", "AbonoPastor", "AdicionalFerias",
                                            "Moradia", "AguaLuz", "INSS", "IRPF", "Adiantamentos", "PlanoSaude",
                                            "Participacao", "dizimos", "Emprestimos", "OutrasVerbas", "bruto",
                                            "Descontos", "Liquido", "Outros"};
        // The date is ano-mm-05 with the month padded to two digits, so mes "3" gives 2025-03-05.
        // The amounts follow these four values and must number exactly 19 to fill the
        // placeholders.
        QVariantList values = {pastor, ano, mes, QString("%1-%2-05").arg(ano).arg(mes.toInt(), 2, 10, QChar('0'))};
        for (const QString &a : amounts)
            values << a;
        // The seven fixed columns take four placeholders and three literals, and the 19 generated
        // placeholders line up one to one with the 19 column names.
        exec("INSERT INTO TBSustento (Pastor, ano, mes, Data, adiantamento, total, origem, " + columns.join(", ") +
                 ") VALUES (?, ?, ?, ?, '0,00', '0,00', 'DINHEIRO'" + QString(", ?").repeated(columns.size()) + ")",
             values);
    }
};
