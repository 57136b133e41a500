#include "db/MAlterarBD.h"
#include "db/Module1.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>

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

// The tables with their columns and the indexes, read in two queries: the steps run at the opening of
// several windows and reports, and asking table by table cost more than the rest of an opening.
class Schema {
public:
    explicit Schema(Connection &c)
    {
        for (const Row &r : c.query(QStringLiteral("SELECT m.name AS tbl, p.name AS col FROM sqlite_master AS m, "
                                                   "pragma_table_info(m.name) AS p WHERE m.type = 'table'")))
            columns_[key(r.text(QStringLiteral("tbl")))] << r.text(QStringLiteral("col"));
        for (const Row &r : c.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'")))
            indexes_ << r.text(QStringLiteral("name"));
    }
    bool hasTable(const QString &table) const { return columns_.contains(key(table)); }
    QStringList columnsOf(const QString &table) const { return columns_.value(key(table)); }
    bool hasIndex(const QString &index) const { return indexes_.contains(index); }

private:
    // Table names compare as SQLite compares them: ASCII letters without case.
    static QString key(QString name)
    {
        for (QChar &ch : name)
            if (ch >= u'A' && ch <= u'Z')
                ch = QChar(ch.unicode() + 32);
        return name;
    }
    QHash<QString, QStringList> columns_;
    QSet<QString> indexes_;
};

struct NewIndex {
    const char *name;
    const char *definition;
};

// The reports of a year (and the statements of a month of it) read its entries and tithes by `ano`
// from the index alone: the type, the month, the names they group or match on letter for letter, and
// the amount. The tithes report of a congregation's year reads them in the order it groups them by,
// so that the year's rows are not sorted.
const QList<NewIndex> &upgradeIndexes()
{
    static const QList<NewIndex> indexes = {
        {"IxCaixaAno", "TBCaixa (ano, tipo, mes, conta COLLATE BINARY, subconta COLLATE BINARY, "
                       "Classificacao COLLATE BINARY, valor)"},
        {"IxDizimosAno", "TBDizimos (ano, ID COLLATE BINARY, conta COLLATE BINARY, subconta COLLATE BINARY, valor)"},
        {"IxDizimosRelatorio", "TBDizimos (congregacao, ano, Dizimista COLLATE BINARY, conta COLLATE BINARY, "
                               "ID COLLATE BINARY, valor)"},
    };
    return indexes;
}

void planMissingIndexes(const Schema &schema, QStringList &plan)
{
    for (const NewIndex &index : upgradeIndexes()) {
        const QString name = QString::fromUtf8(index.name);
        const QString definition = QString::fromUtf8(index.definition);
        if (!schema.hasTable(definition.section(u' ', 0, 0)))
            continue;
        if (!schema.hasIndex(name))
            plan << QStringLiteral("CREATE INDEX %1 ON %2").arg(name, definition);
    }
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

// The statements that add the columns a table lacks; a table that is not there is left for the
// delivered database to bring. `created` holds the columns of a table the plan itself creates.
void planMissingColumns(const Schema &schema, const QList<NewColumn> &columns, QStringList &plan,
                        const QStringList &created = {})
{
    for (const NewColumn &nc : columns) {
        const QString table = QString::fromUtf8(nc.table);
        const QString column = QString::fromUtf8(nc.column);
        const bool newTable = !created.isEmpty();
        if (!newTable && !schema.hasTable(table))
            continue;
        if (hasColumn(newTable ? created : schema.columnsOf(table), column))
            continue;
        plan << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                    .arg(quoted(table), quoted(column), QString::fromUtf8(nc.type));
    }
}

// A step reads the schema and lists the statements that bring it up to date.
using Plan = std::function<QStringList(Connection &)>;

// Runs a step on a fresh connection and leaves it closed; when the database cannot be opened,
// ConnectDB has already told the user and the step changes nothing. Only a database that lacks
// something is locked for writing, so another program holding the file does not stop a load; the
// plan is made again under the lock, since that program may have upgraded it meanwhile.
void upgradeStep(const Plan &plan)
{
    ConnectDB();
    Connection &c = GlobalConnection();
    if (!c.isOpen())
        return;
    try {
        if (!plan(c).isEmpty()) {
            Transaction transaction;
            for (const QString &sql : plan(c))
                c.execute(sql);
            transaction.commit();
        }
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
        const Schema schema(c);
        QStringList plan;
        for (const NewTable &t : upgradeTables()) {
            const QString table = QString::fromUtf8(t.table);
            if (schema.hasTable(table)) {
                planMissingColumns(schema, t.columns, plan);
            } else {
                plan << QStringLiteral("CREATE TABLE %1 (Codigo INTEGER PRIMARY KEY AUTOINCREMENT)").arg(quoted(table));
                planMissingColumns(schema, t.columns, plan, {QStringLiteral("Codigo")});
            }
        }
        planMissingColumns(schema, upgradeColumns(), plan);
        planMissingIndexes(schema, plan);
        return plan;
    });
}

void AlterarBDIgreja()
{
    upgradeStep([](Connection &c) {
        QStringList plan;
        planMissingColumns(Schema(c),
                           {{"TBIgreja", "siglasinodo", Text},
                            {"TBIgreja", "siglapresbiterio", Text},
                            {"TBIgreja", "dataorganizacao", Date}},
                           plan);
        return plan;
    });
}

void AlterarBDSiglaPresbiterio()
{
    upgradeStep([](Connection &c) {
        QStringList plan;
        planMissingColumns(Schema(c), {{"TBIgreja", "SiglaPresbiterio", Text}}, plan);
        return plan;
    });
}

void AlterarColunaDataRelCaixa()
{
    upgradeStep([](Connection &c) -> QStringList {
        if (!c.tableExists(QStringLiteral("TBRelCaixa")))
            return {};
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
            return {};
        // SQLite cannot change a column's type: the table is made again with its rows.
        return {QStringLiteral("ALTER TABLE TBRelCaixa RENAME TO TBRelCaixa_antiga"),
                QStringLiteral("CREATE TABLE TBRelCaixa (%1)").arg(definitions.join(QStringLiteral(", "))),
                QStringLiteral("INSERT INTO TBRelCaixa (%1) SELECT %1 FROM TBRelCaixa_antiga").arg(names.join(u',')),
                QStringLiteral("DROP TABLE TBRelCaixa_antiga")};
    });
}
