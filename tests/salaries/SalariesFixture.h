#pragma once
// The salary window opened on a test database with the employees a test needs, driven by its
// controls' names, and the rows it posted read back in full.
#include "cashbook/CashBookFixture.h"

#include "payroll/UsrSalarios.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QAbstractButton>
#include <QRadioButton>

#include <memory>

class SalariesTest : public CashBookTest {
protected:
    void SetUp() override
    {
        CashBookTest::SetUp();
        setOpening("1.000,00", "300,00", "700,00", "2024-01-01");
    }
    void TearDown() override
    {
        window.reset();
        CashBookTest::TearDown();
    }
    void addEmployee(const QVariant &name, const QVariant &local)
    {
        exec("INSERT INTO TBFuncionarios (Funcionario, Local, contagem) VALUES (?, ?, '1')", {name, local});
    }

    void open() { window = std::make_unique<UsrSalarios>(); }
    template <typename T> T *get(const QString &name)
    {
        T *w = window->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QLineEdit *box(const QString &name) { return get<QLineEdit>(name); }
    QString text(const QString &name) { return box(name)->text(); }
    void setText(const QString &name, const QString &value) { box(name)->setText(value); }
    void click(const QString &name) { get<QAbstractButton>(name)->click(); }
    void check(const QString &name) { get<QRadioButton>(name)->setChecked(true); }
    void setName(const QString &name) { get<QComboBox>("CBNome")->setEditText(name); }
    void setDate(const QDate &day) { get<QDateEdit>("DTPData")->setDate(day); }
    // "gross / deductions / net / FGTS" as the window shows them.
    QString figures()
    {
        return text("txtvlrbruto") + " / " + text("txtdescontos") + " / " + text("txtliquido") + " / " + text("txtfap");
    }

    // The texts of the message boxes shown since the last call.
    QStringList newBoxes()
    {
        QStringList out;
        for (qsizetype i = seenBoxes; i < scripted.boxes.size(); ++i)
            out << scripted.boxes[i].request.text;
        seenBoxes = scripted.boxes.size();
        return out;
    }
    // "procedure:line" of each error report shown since the last call to newBoxes.
    static QString reportLine(const QString &box, const QString &field)
    {
        const qsizetype at = box.indexOf(field);
        return at < 0 ? QString() : box.mid(at + field.size()).section(u'\r', 0, 0).trimmed();
    }
    static QString reported(const QString &box)
    {
        return reportLine(box, "Procedimento:") + ":" + reportLine(box, "Linha:");
    }

    // Every TBCaixa row as "Data|ano|mes|conta|Historico|valor|tipo|subconta|Classificacao|origem|registro".
    QStringList cashRows()
    {
        return joined("SELECT * FROM TBCaixa ORDER BY Codigo", {"Data", "ano", "mes", "conta", "Historico", "valor",
                                                                 "tipo", "subconta", "Classificacao", "origem",
                                                                 "registro"});
    }
    // Every TBDizimos row as "Data|Dizimista|congregacao|subconta|conta|valor|ano|mes|ID|contagem|
    // Classificacao|origem|Registro".
    QStringList titheRows()
    {
        return joined("SELECT * FROM TBDizimos ORDER BY Codigo",
                      {"Data", "Dizimista", "congregacao", "subconta", "conta", "valor", "ano", "mes", "ID", "contagem",
                       "Classificacao", "origem", "Registro"});
    }
    qint64 rowCount() { return scalar("SELECT (SELECT COUNT(*) FROM TBCaixa) + (SELECT COUNT(*) FROM TBDizimos)").toLongLong(); }

    std::unique_ptr<UsrSalarios> window;
    qsizetype seenBoxes = 0;

private:
    QStringList joined(const QString &sql, std::initializer_list<const char *> columns)
    {
        QStringList out;
        for (const Row &r : rows(sql)) {
            QStringList cells;
            for (const char *c : columns)
                cells << r[c];
            out << cells.join(u'|');
        }
        return out;
    }
};
