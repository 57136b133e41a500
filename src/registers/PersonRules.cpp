/*
 * Reads a people register's rows, checks an entry in a fixed order, and writes, changes or deletes
 * it through the shared connection. Each reader calls ConnectDB, runs its query and calls FechaDB
 * before returning the rows. Each write opens a Transaction scope, commits only when it actually
 * wrote, and calls FechaDB once that scope has closed. Table and column names are quoted before
 * they go into the SQL, while every value is a bound parameter. The register's hooks run on the
 * same connection inside the write's transaction.
 */
#include "registers/PersonRules.h"

#include "db/Module1.h"

namespace registers {

namespace {

// Table and column names come from the registers' own descriptions, never from a box; quoted all the same.
QString quoted(QString name)
{
    // Doubling each inner quote keeps the name a single identifier: a"b becomes "a""b".
    name.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// The rows are returned after FechaDB, so a caller never needs the connection open to use them.
Rows readRows(const QString &sql, const QVariantList &params = {})
{
    ConnectDB();
    const Rows rows = GlobalConnection().query(sql, params);
    FechaDB();
    return rows;
}

QString selectAll(const PersonRegister &reg)
{
    return QStringLiteral("SELECT * FROM %1").arg(quoted(reg.table));
}

// The columns a registration and a change write, and their values, in the register's order.
QPair<QStringList, QVariantList> writtenColumns(const PersonRegister &reg, const PersonRecord &r)
{
    // Names and values are built in step so the i-th name binds the i-th value; contagem is always
    // written as the text "1".
    QStringList names{reg.nameColumn,         QStringLiteral("telefone"), QStringLiteral("Celular"),
                      QStringLiteral("endereco"), QStringLiteral("bairro"), QStringLiteral("Cidade"),
                      QStringLiteral("uf"),       reg.congregationColumn, QStringLiteral("Email"),
                      QStringLiteral("contagem")};
    QVariantList values{r.nome,   r.telefone, r.Celular,       r.endereco, r.bairro,
                        r.Cidade, r.uf,       r.congregacao, r.Email,    QStringLiteral("1")};
    // Fixed and own columns are appended as pairs, which keeps the two lists aligned.
    for (const auto &[column, value] : reg.fixedColumns) {
        names << column;
        values << value;
    }
    for (const auto &[column, value] : r.ownColumns) {
        names << column;
        values << value;
    }
    // Quoting comes after every append, so fixed and own column names are quoted too.
    for (QString &name : names)
        name = quoted(name);
    return {names, values};
}

// Uses the caller's connection, so inside a transaction it reads the very row about to be written;
// an empty result means the row is gone.
std::optional<StoredPerson> storedIn(Connection &db, const PersonRegister &reg, qint64 codigo)
{
    const Rows found = db.query(selectAll(reg) + QStringLiteral(" WHERE Codigo = ?"), {codigo});
    if (found.isEmpty())
        return std::nullopt;
    return StoredPerson{found.first().text(reg.nameColumn), found.first().text(reg.congregationColumn)};
}

bool blank(const QString &text)
{
    // A blanks-only text counts as missing, since "  " trims to empty.
    return text.trimmed().isEmpty();
}

} // namespace

QList<ListColumn> personListColumns(const PersonRegister &reg)
{
    // The order here must match listTexts: the i-th header labels the i-th text, and the trailing
    // columns are appended in the same order in both.
    QList<ListColumn> columns = {
        {QStringLiteral("Codigo"), 0},
        {QStringLiteral("NOME"), reg.nameWidthTwips},
        {QStringLiteral("ENDEREÇO"), 3240},
        {QStringLiteral("BAIRRO"), 2300},
        {QStringLiteral("TELEFONE"), 1840},
        {QStringLiteral("CELULAR"), 1840},
        {QStringLiteral("EMAIL"), 1500},
        {QStringLiteral("CIDADE"), 1840},
        {QStringLiteral("UF"), 740, Qt::AlignHCenter},
        {QStringLiteral("CAMPO"), 1840},
        {QStringLiteral("TITULAR"), 0},
    };
    for (const TrailingColumn &trailing : reg.trailingColumns)
        columns << trailing.column;
    return columns;
}

QString congregationUnknown(const QString &congregacao)
{
    return QStringLiteral("A Congregação ") + congregacao
           + QStringLiteral(" não está cadastrada. Escolha a Congregação na lista.");
}

Rows personRows(const PersonRegister &reg)
{
    return readRows(selectAll(reg) + QStringLiteral(" ORDER BY Codigo"));
}

Rows personsNamed(const PersonRegister &reg, const QString &name)
{
    // The WHERE compares under the column's own collation, so it can return rows that differ only
    // in case; refusalOf re-checks exactly.
    return readRows(selectAll(reg) + QStringLiteral(" WHERE %1 = ? ORDER BY Codigo").arg(quoted(reg.nameColumn)),
                    {name});
}

Rows personsOf(const PersonRegister &reg, const QString &congregacao)
{
    // Ordering by name and then Codigo keeps namesakes in stored order.
    return readRows(selectAll(reg)
                        + QStringLiteral(" WHERE %1 = ? ORDER BY %2, Codigo")
                              .arg(quoted(reg.congregationColumn), quoted(reg.nameColumn)),
                    {congregacao});
}

QStringList listTexts(const PersonRegister &reg, const Row &row)
{
    // A register without a titular column still gets an empty text in that place, so the trailing
    // texts keep their positions.
    QStringList texts{row.text(QStringLiteral("Codigo")),   row.text(reg.nameColumn),
                      row.text(QStringLiteral("endereco")), row.text(QStringLiteral("bairro")),
                      row.text(QStringLiteral("telefone")), row.text(QStringLiteral("Celular")),
                      row.text(QStringLiteral("Email")),    row.text(QStringLiteral("Cidade")),
                      row.text(QStringLiteral("uf")),       row.text(reg.congregationColumn),
                      reg.titularColumn.isEmpty() ? QString() : row.text(reg.titularColumn)};
    // A trailing column with no field gets an empty text for the same reason.
    for (const TrailingColumn &trailing : reg.trailingColumns)
        texts << (trailing.field.isEmpty() ? QString() : row.text(trailing.field));
    return texts;
}

QStringList congregationNames()
{
    QStringList names;
    // The table name is quoted in the SQL text because it has a non-ASCII letter.
    for (const Row &row : readRows(QStringLiteral("SELECT congregacao FROM \"TBCongregação\" ORDER BY Codigo")))
        names << row.text(QStringLiteral("congregacao"));
    return names;
}

QStringList stateCodes()
{
    QStringList codes;
    for (const Row &row : readRows(QStringLiteral("SELECT uf FROM TBUF ORDER BY Codigo")))
        codes << row.text(QStringLiteral("uf"));
    return codes;
}

int congregationCount()
{
    ConnectDB();
    // COUNT(*) comes back as a variant and is converted to int.
    const int count = GlobalConnection().scalar(QStringLiteral("SELECT COUNT(*) FROM \"TBCongregação\"")).toInt();
    FechaDB();
    return count;
}

std::optional<EntryRefusal> refusalOf(const PersonRegister &reg, const PersonRecord &record, qint64 ownCodigo,
                                      const std::function<std::optional<EntryRefusal>()> &ownCheck)
{
    // The first failing check wins. With a blank name and an unknown congregation, only
    // nameMissing is reported.
    if (blank(record.nome))
        return EntryRefusal{reg.texts.nameMissing, RefusalFocus::Name};
    if (blank(record.congregacao))
        return EntryRefusal{reg.texts.congregationMissing, RefusalFocus::Congregation};
    // A congregation is known by its exact name: the tithes and accounts find it so.
    if (!congregationNames().contains(record.congregacao))
        return EntryRefusal{congregationUnknown(record.congregacao), RefusalFocus::Congregation};
    // ownCheck runs only once the congregation checks pass, so the register's own rule can rely on
    // a registered congregation.
    if (ownCheck)
        if (std::optional<EntryRefusal> own = ownCheck())
            return own;
    // Only an exact match refuses. If "ANA" is stored and "Ana" is entered, the collated query may
    // return the row, but the == check lets it pass. Excluding ownCodigo keeps an unrenamed person
    // from colliding with itself.
    for (const Row &row : personsNamed(reg, record.nome))
        if (row.text(reg.nameColumn) == record.nome && row.integer(QStringLiteral("Codigo")) != ownCodigo)
            return EntryRefusal{reg.texts.nameTaken, RefusalFocus::None, true};
    // A name kept through a change is no new name: people stored before the rule keep theirs.
    if (reg.sharedNameRefusal && (ownCodigo == 0 || storedName(reg, ownCodigo) != record.nome))
        if (const QString refusal = reg.sharedNameRefusal(record.nome); !refusal.isEmpty())
            return EntryRefusal{refusal, RefusalFocus::Name};
    return std::nullopt;
}

qint64 registerPerson(const PersonRegister &reg, const PersonRecord &record)
{
    qint64 codigo = 0;
    {
        Transaction transaction;
        Connection &db = GlobalConnection();
        const auto [names, values] = writtenColumns(reg, record);
        QStringList marks;
        // One placeholder per written column.
        for (qsizetype i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(quoted(reg.table), names.join(u','), marks.join(u',')),
                   values);
        // The key is read before afterInsert runs, so an insert made by the hook cannot change the
        // returned Codigo.
        codigo = db.lastInsertId();
        if (reg.afterInsert)
            reg.afterInsert(db, record);
        transaction.commit();
    }
    // FechaDB comes after the transaction scope has closed.
    FechaDB();
    return codigo;
}

std::optional<QString> storedName(const PersonRegister &reg, qint64 codigo)
{
    ConnectDB();
    const std::optional<StoredPerson> stored = storedIn(GlobalConnection(), reg, codigo);
    FechaDB();
    return stored ? std::optional<QString>(stored->nome) : std::nullopt;
}

bool changePerson(const PersonRegister &reg, qint64 codigo, const PersonRecord &record, bool carry)
{
    bool changed = false;
    {
        Transaction transaction;
        Connection &db = GlobalConnection();
        // The stored row is read inside the transaction, so the old name compared here and passed
        // to onNameChange is the one being overwritten.
        const std::optional<StoredPerson> before = storedIn(db, reg, codigo);
        if (before) {
            const auto [names, values] = writtenColumns(reg, record);
            QStringList assignments;
            for (const QString &name : names)
                assignments << name + QStringLiteral(" = ?");
            // Codigo is appended after the values to bind the WHERE placeholder.
            db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE Codigo = ?").arg(quoted(reg.table), assignments.join(u',')),
                       QVariantList(values) << codigo);
            // The comparison is exact, so a case-only change such as "ana" to "Ana" still runs
            // onNameChange.
            if (before->nome != record.nome && reg.onNameChange)
                reg.onNameChange(db, *before, record, carry);
            transaction.commit();
            changed = true;
        }
    }
    FechaDB();
    return changed;
}

std::optional<QString> deletePerson(const PersonRegister &reg, qint64 codigo)
{
    std::optional<QString> name;
    {
        Transaction transaction;
        Connection &db = GlobalConnection();
        // beforeDelete sees the stored row while it still exists.
        const std::optional<StoredPerson> stored = storedIn(db, reg, codigo);
        if (stored) {
            name = stored->nome;
            if (reg.beforeDelete)
                reg.beforeDelete(db, *stored);
            db.execute(QStringLiteral("DELETE FROM %1 WHERE Codigo = ?").arg(quoted(reg.table)), {codigo});
            transaction.commit();
        }
    }
    FechaDB();
    return name;
}

// COLLATE BINARY makes the match exact. With oldPrefix "P:" and old name "Ana", a row holding
// "P:Ana" is rewritten but one holding "P:ANA" is left alone. The count comes from execute.
int carryRename(Connection &db, const RenameStep &step, const QString &oldName, const QString &newName)
{
    // The columns compare ignoring case; a rename follows the stored text letter for letter.
    return db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ? COLLATE BINARY")
                          .arg(quoted(step.table), quoted(step.column)),
                      {step.newPrefix + newName, step.oldPrefix + oldName});
}

} // namespace registers
