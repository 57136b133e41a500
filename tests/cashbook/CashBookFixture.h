/*
 * Test base over the delivered database that writes opening-balance, cash-book, tithe and
 * chart-of-accounts rows directly with bound SQL, so a test can set up any data, including values
 * the program itself would refuse. addEntry and addTithe take the year and the month name from the
 * ISO day through fromIsoDate and NomeMes unless a test passes its own. Columns a test never
 * varies, such as the tithe payer, the congregation and the entry's subconta, are fixed texts
 * inside the statements.
 */
#pragma once
// A delivered database with the cash-book rows a test needs, written straight with SQL.
#include "common/Calendar.h"
#include "support/TestDatabase.h"

#include <QDate>

#include <ostream>

// Readable failures: texts as texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

class CashBookTest : public DatabaseTest {
protected:
    void setOpening(const QVariant &total, const QVariant &cash, const QVariant &bank, const QVariant &day)
    {
        // The UPDATE has no WHERE clause, so every opening-balance row takes these values.
        // QVariant arguments let a test pass a null part.
        exec("UPDATE TBSaldoInicial SET SaldoInicial = ?, SaldoDinheiro = ?, SaldoBanco = ?, Data = ?",
             {total, cash, bank, day});
    }
    // A cash-book entry; year and month name follow the date unless given.
    void addEntry(const QString &day, const QString &tipo, const QString &origem, const QString &valor,
                  const QString &conta = QStringLiteral("DESPESAS GERAIS"), const QString &historico = {},
                  const QString &mes = {}, const QString &ano = {})
    {
        const QDate d = fromIsoDate(day);
        // Historico falls back to the account name, and registro is always written empty, so the
        // row is an ordinary entry with no stipend number.
        exec("INSERT INTO TBCaixa (Data, ano, mes, conta, Historico, valor, tipo, subconta, Classificacao, origem, "
             "registro) VALUES (?, ?, ?, ?, ?, ?, ?, 'DESPESAS', 'CAUSAS LOCAIS', ?, '')",
             {day, ano.isEmpty() ? QString::number(d.year()) : ano, mes.isEmpty() ? NomeMes(d.month()) : mes, conta,
              historico.isEmpty() ? conta : historico, valor, tipo, origem});
    }
    void addTithe(const QString &day, const QString &origem, const QString &valor,
                  const QString &conta = QStringLiteral("DIZIMOS SEDE"), const QString &mes = {},
                  const QString &subconta = QStringLiteral("RECEITAS ECLESIÁSTICAS"),
                  const QString &classificacao = QStringLiteral("DIZIMOS"))
    {
        const QDate d = fromIsoDate(day);
        // ID is fixed as 'D' and contagem as '1'. subconta and Classificacao default to a sede
        // tithe, but a test can pass an offering's class instead.
        exec("INSERT INTO TBDizimos (Data, Dizimista, congregacao, subconta, conta, valor, ano, mes, ID, contagem, "
             "Classificacao, origem, Registro) VALUES (?, 'JOÃO DA SILVA', 'SEDE', ?, ?, ?, ?, ?, 'D', '1', ?, ?, '')",
             {day, subconta, conta, valor, QString::number(d.year()), mes.isEmpty() ? NomeMes(d.month()) : mes,
              classificacao, origem});
    }
    void addAccount(const QString &conta, const QString &tipo, const QVariant &dizimos, const QVariant &pastor,
                    const QVariant &classificacao)
    {
        // vinculo is always SEDE, subconta always DESPESAS, and ID is written as an empty text.
        exec("INSERT INTO TBContas (conta, tipo, subconta, vinculo, dizimos, Pastor, Classificacao, ID) "
             "VALUES (?, ?, 'DESPESAS', 'SEDE', ?, ?, ?, '')",
             {conta, tipo, dizimos, pastor, classificacao});
    }
};
