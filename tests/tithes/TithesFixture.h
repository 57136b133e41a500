/*
 * Fixture for tithe tests built on DatabaseTest. SetUp fixes the scripted clock and writes the
 * opening-balance row. Its helpers then insert congregations, tithers and tithes with plain SQL
 * through the checking connection. addCongregation also appends the congregation's default chart
 * accounts and calls addTither for its anonymous giver. addTithe returns the new row's Codigo so a
 * test can refer to the row it just wrote.
 */
#pragma once
// A delivered database with an opening balance, congregations with their default charts and the
// tithers a test needs, written straight with SQL.
#include "accounts/AccountRecords.h"
#include "church/DefaultChart.h"
#include "common/Calendar.h"
#include "support/TestDatabase.h"

#include <ostream>

// Lets GoogleTest print QString values as quoted text in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

class TithesTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A fixed now keeps anything that depends on the current day the same on every run.
        scripted.fixedNow = QDateTime(QDate(2024, 3, 15), QTime(9, 0));
        // Amounts are stored as text with a decimal comma, as the other helpers write them.
        exec("UPDATE TBSaldoInicial SET SaldoInicial = '100,00', SaldoDinheiro = '100,00', SaldoBanco = '0,00', "
             "Data = '2024-01-01'");
    }
    // The congregation, its default chart and its anonymous giver.
    void addCongregation(const QString &name)
    {
        exec("INSERT INTO \"TBCongregação\" (congregacao) VALUES (?)", {name});
        // Each default account is written through the checking connection, after the congregation
        // row it belongs to.
        for (const accounts::ContaRow &row : defaultChartAccounts(name))
            accounts::appendConta(db(), row);
        // The giver's name is " ANÔNIMOS " followed by the congregation, so "SEDE" gives "
        // ANÔNIMOS SEDE", with its leading space kept.
        addTither(QStringLiteral(" ANÔNIMOS ") + name, name);
    }
    void addTither(const QString &name, const QString &congregacao)
    {
        exec("INSERT INTO TBDizimistas (Dizimista, congregacao, contagem, numero, Ativo) VALUES (?, ?, '1', '', 'SIM')",
             {name, congregacao});
    }
    qint64 addTithe(const QString &day, const QString &conta, const QVariant &valor, const QString &id,
                    const QString &origem = QStringLiteral("DINHEIRO"), const QString &congregacao = QStringLiteral("SEDE"),
                    const QString &dizimista = QStringLiteral("ANA"), const QString &registro = {})
    {
        // Only the first ten characters are parsed, so a day carrying a time still works;
        // "2024-03-15" stores ano "2024" and mes NomeMes(3).
        const QDate d = fromIsoDate(day.left(10));
        exec("INSERT INTO TBDizimos (Data, Dizimista, congregacao, subconta, conta, valor, ano, mes, ID, contagem, "
             "Classificacao, origem, Registro) VALUES (?, ?, ?, 'RECEITAS DIZIMÁVEIS SEDE', ?, ?, ?, ?, ?, '0', "
             "'DIZIMOS', ?, ?)",
             {day, dizimista, congregacao, conta, valor, QString::number(d.year()), NomeMes(d.month()), id, origem,
              registro});
        // The largest Codigo is the row just inserted, provided no other insert comes in between.
        return scalar("SELECT MAX(Codigo) FROM TBDizimos").toLongLong();
    }
};
