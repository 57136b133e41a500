/*
 * A gtest fixture over the test database. Each test starts from an opening balance of 1.000,00
 * (600,00 cash and 400,00 bank) dated 2024-01-01, with two active pastors. It builds stipend forms
 * from a few box amounts and prepares them into payments. It then reads the tables back as
 * pipe-joined text, so a whole state can be compared in one EXPECT_EQ. snapshot extends postedRows
 * with every TBSustento row and the counter. independentTotal adds the balance up again from the
 * raw rows, so it can be checked against cashBookBalances.
 */
#pragma once
// A delivered database with an opening balance and the pastors a test pays, and the payment rows
// read back as text.
#include "cashbook/CashBookBalances.h"
#include "payroll/StipendPayments.h"
#include "support/TestDatabase.h"

#include <ostream>

// gtest finds this overload for QString, so a failing expectation prints the text in quotes rather
// than raw bytes.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

class PayrollTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        // The base SetUp must run first, because the statements below write to the database it
        // provides.
        DatabaseTest::SetUp();
        // The total equals cash plus bank, and balance tests start from it as 100000 centavos.
        exec("UPDATE TBSaldoInicial SET SaldoInicial = '1.000,00', SaldoDinheiro = '600,00', SaldoBanco = '400,00', "
             "Data = '2024-01-01'");
        // The apostrophe and the accents pass through bound parameters, and this name is form()'s
        // default pastor.
        addPastor("JOÃO D'ÁVILA", "SEDE");
        addPastor("MARIA LIMA", "VILA NOVA");
    }
    void addPastor(const QString &name, const QString &campo)
    {
        // The values are bound, so a name holding an apostrophe is stored unchanged.
        exec("INSERT INTO TBPastores (Pastor, Campo, Ativo) VALUES (?, ?, 'SIM')", {name, campo});
    }

    // A form with the amounts given by box; every other box "0,00".
    static payroll::StipendForm form(std::initializer_list<std::pair<payroll::Box, const char *>> amounts,
                                     const QString &pastor = QStringLiteral("JOÃO D'ÁVILA"),
                                     const QString &origem = QStringLiteral("DINHEIRO"),
                                     const QDate &data = QDate(2024, 3, 5))
    {
        payroll::StipendForm f;
        f.texts.fill(QStringLiteral("0,00"));
        // A box named twice keeps the later text, because each assignment overwrites the slot.
        for (const auto &[box, text] : amounts)
            f.texts[int(box)] = QString::fromUtf8(text);
        f.data = data;
        f.origem = origem;
        f.pastor = pastor;
        return f;
    }
    payroll::StipendPayment payment(const payroll::StipendForm &f)
    {
        auto prepared = payroll::prepareStipend(db(), f);
        // A refusal is recorded as a non-fatal failure carrying its message; std::get below then
        // throws std::bad_variant_access, which ends the test.
        if (const auto *refused = std::get_if<payroll::StipendRefusal>(&prepared))
            ADD_FAILURE() << refused->message.toStdString();
        return std::get<payroll::StipendPayment>(prepared);
    }

    // Every posted row, one text each: table, account, history, type, amount, class, category, origin,
    // month, year, date, link.
    QStringList postedRows()
    {
        QStringList out;
        // Ordering by Codigo keeps insertion order, so a comparison also checks the order in which
        // rows were posted.
        for (const Row &r : rows("SELECT conta, Historico, tipo, valor, subconta, Classificacao, origem, mes, ano, Data, "
                                 "registro FROM TBCaixa ORDER BY Codigo"))
            out << QStringList{"TBCaixa", r["conta"], r["Historico"], r["tipo"], r["valor"], r["subconta"],
                               r["Classificacao"], r["origem"], r["mes"], r["ano"], r["Data"], r["registro"]}
                       .join(u'|');
        // Tithe rows always follow every cash-book row, whatever order the posting wrote them in.
        for (const Row &r : rows("SELECT Dizimista, congregacao, conta, valor, subconta, Classificacao, ID, contagem, "
                                 "origem, mes, ano, Data, Registro FROM TBDizimos ORDER BY Codigo"))
            out << QStringList{"TBDizimos", r["Dizimista"], r["congregacao"], r["conta"], r["valor"], r["subconta"],
                               r["Classificacao"], r["ID"], r["contagem"], r["origem"], r["mes"], r["ano"],
                               r["Data"], r["Registro"]}
                       .join(u'|');
        return out;
    }
    // The whole state a payment touches, for before/after comparisons.
    QStringList snapshot()
    {
        QStringList out = postedRows();
        // SELECT * makes every column of the payment row take part, so a change to any stored
        // figure shows as a difference.
        for (const Row &r : rows("SELECT * FROM TBSustento ORDER BY Codigo")) {
            QStringList cells;
            for (const QVariant &v : r.values())
                cells << storedText(v);
            out << cells.join(u'|');
        }
        // The counter goes last, so a counter that moved without any row changing still breaks an
        // equality.
        out << scalar("SELECT registro FROM TBSustentoRegisto").toString();
        return out;
    }
    // The tests expect this to read one past the last number given out: after posting number 41 it
    // reads 42.
    qint64 counter() { return scalar("SELECT registro FROM TBSustentoRegisto").toLongLong(); }

    // The total balance added up here, apart from the cash book's routine: the opening total, plus
    // receipts, minus payments, plus every tithe.
    qint64 independentTotal()
    {
        qint64 total = Money::fromText(scalar("SELECT SaldoInicial FROM TBSaldoInicial").toString()).centavos();
        for (const Row &r : rows("SELECT tipo, valor FROM TBCaixa")) {
            const qint64 c = Money::fromText(r["valor"]).centavos();
            // C adds and D subtracts; any other type adds 0. For example, a row with an empty tipo
            // leaves the total as it was.
            total += r["tipo"] == "C" ? c : r["tipo"] == "D" ? -c : 0;
        }
        // Every tithe row is added, since a tithe is money received.
        for (const Row &r : rows("SELECT valor FROM TBDizimos"))
            total += Money::fromText(r["valor"]).centavos();
        return total;
    }
    // The everyRow scope makes the book add the whole table rather than one day's rows.
    qint64 bookTotal() { return cashBookBalances(db(), BalanceScope::everyRow()).total.centavos(); }
    qint64 bookCash() { return cashBookBalances(db(), BalanceScope::everyRow()).cash.centavos(); }
};
