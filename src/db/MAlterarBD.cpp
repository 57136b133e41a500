#include "db/MAlterarBD.h"
#include "db/Module1.h"

#include <QStringList>

namespace {
struct NewColumn {
    const char *table;
    const char *column;
    const char *type;
};

const char *Text = "TEXT COLLATE PTBR";
const char *Date = "DATE";

struct NewTable {
    const char *table;
    QList<NewColumn> columns;
};

const QList<NewTable> &upgradeTables()
{
    static const QList<NewTable> tables = {
        {"TBAdiantamentos", {{"TBAdiantamentos", "Data", Date}, {"TBAdiantamentos", "Nome", Text},
                             {"TBAdiantamentos", "Historico", Text}, {"TBAdiantamentos", "Valor", Text},
                             {"TBAdiantamentos", "Tipo", Text}}},
        {"TBCreditados", {{"TBCreditados", "Nome", Text}}},
        {"TBExecucao", {{"TBExecucao", "Ano", Text}, {"TBExecucao", "Conta", Text}, {"TBExecucao", "Orcado", Text},
                        {"TBExecucao", "Executado", Text}}},
        {"TBFAP", {{"TBFAP", "Data", Date}, {"TBFAP", "Nome", Text}, {"TBFAP", "Historico", Text},
                   {"TBFAP", "Valor", Text}, {"TBFAP", "Tipo", Text}}},
    };
    return tables;
}

const QList<NewColumn> &upgradeColumns()
{
    static const QList<NewColumn> columns = {
        {"TBRelDizimos", "Mes", Text},          {"TBDizimos", "Mes", Text},
        {"TBRelCaixa", "Nacional", Text},       {"TBRelCaixa", "Sinodo", Text},
        {"TBRelCaixa", "Presbiterio", Text},    {"TBRelCaixa", "Igreja", Text},
        {"TBRelCaixa", "Periodo", Text},        {"TBSustento", "Total", Text},
        {"TBRelCaixa", "Origem", Text},         {"TBIgreja", "NovoTesoureiro", Text},
        {"TBIgreja", "siglasinodo", Text},      {"TBIgreja", "siglapresbiterio", Text},
        {"TBIgreja", "Usuario", Text},          {"TBIgreja", "dataorganizacao", Date},
        {"TBRelCaixa", "DataOrdem", Text},
    };
    return columns;
}

QString quoted(const QString &name)
{
    return u'"' + name + u'"';
}

bool hasColumn(const QStringList &columns, const QString &column)
{
    for (const QString &c : columns)
        if (c.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Adds the columns a table lacks; a table that is not there is left for the delivered database to bring.
void addMissingColumns(Connection &c, const QList<NewColumn> &columns)
{
    for (const NewColumn &nc : columns) {
        const QString table = QString::fromUtf8(nc.table);
        if (!c.tableExists(table))
            continue;
        if (hasColumn(c.columnsOf(table), QString::fromUtf8(nc.column)))
            continue;
        c.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                      .arg(quoted(table), quoted(QString::fromUtf8(nc.column)), QString::fromUtf8(nc.type)));
    }
}

// Runs a step on a fresh connection and leaves it closed; when the database cannot be opened,
// ConnectDB has already told the user and the step changes nothing.
template <typename Step> void upgradeStep(Step step)
{
    ConnectDB();
    Connection &c = GlobalConnection();
    if (!c.isOpen())
        return;
    try {
        Transaction transaction;
        step(c);
        transaction.commit();
    } catch (...) {
        FechaDB();
        throw;
    }
    FechaDB();
}
}

void AlterarBD()
{
    upgradeStep([](Connection &c) {
        for (const NewTable &t : upgradeTables()) {
            const QString table = QString::fromUtf8(t.table);
            if (!c.tableExists(table))
                c.execute(QStringLiteral("CREATE TABLE %1 (Codigo INTEGER PRIMARY KEY AUTOINCREMENT)").arg(quoted(table)));
            addMissingColumns(c, t.columns);
        }
        addMissingColumns(c, upgradeColumns());
    });
}

void AlterarBDIgreja()
{
    upgradeStep([](Connection &c) {
        addMissingColumns(c, {{"TBIgreja", "siglasinodo", Text},
                              {"TBIgreja", "siglapresbiterio", Text},
                              {"TBIgreja", "dataorganizacao", Date}});
    });
}

void AlterarBDSiglaPresbiterio()
{
    upgradeStep([](Connection &c) { addMissingColumns(c, {{"TBIgreja", "SiglaPresbiterio", Text}}); });
}

void AlterarColunaDataRelCaixa()
{
    upgradeStep([](Connection &c) {
        if (!c.tableExists(QStringLiteral("TBRelCaixa")))
            return;
        const Rows info = c.query(QStringLiteral("SELECT name, type FROM pragma_table_info('TBRelCaixa')"));
        QStringList definitions, names;
        bool dataIsDate = true;
        for (const Row &r : info) {
            const QString name = r.text(QStringLiteral("name"));
            QString type = r.text(QStringLiteral("type"));
            if (name.compare(QStringLiteral("Data"), Qt::CaseInsensitive) == 0) {
                dataIsDate = type.compare(QStringLiteral("DATE"), Qt::CaseInsensitive) == 0;
                type = QStringLiteral("DATE");
            } else if (name.compare(QStringLiteral("Codigo"), Qt::CaseInsensitive) == 0) {
                type = QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
            } else {
                type = QString::fromUtf8(Text);
            }
            definitions << quoted(name) + u' ' + type;
            names << quoted(name);
        }
        if (dataIsDate)
            return;
        // SQLite cannot change a column's type: the table is made again with its rows.
        c.execute(QStringLiteral("ALTER TABLE TBRelCaixa RENAME TO TBRelCaixa_antiga"));
        c.execute(QStringLiteral("CREATE TABLE TBRelCaixa (%1)").arg(definitions.join(QStringLiteral(", "))));
        c.execute(QStringLiteral("INSERT INTO TBRelCaixa (%1) SELECT %1 FROM TBRelCaixa_antiga").arg(names.join(u',')));
        c.execute(QStringLiteral("DROP TABLE TBRelCaixa_antiga"));
    });
}
