/*
 * Keeps the congregations register together with the tables that follow a congregation's name:
 * TBDizimistas for its tithers and its anonymous tither, and TBContas and TBSubContas for its
 * chart. Lookups open and close the global connection around one query. Register, edit and delete
 * each open a Transaction, run every statement on GlobalConnection, commit, and only then call
 * FechaDB. The other tables are matched by the congregation's name rather than by Codigo, so
 * carryRename has to carry a rename into each of them.
 */
#include "church/CongregationRules.h"

#include "church/DefaultChart.h"
#include "common/AppError.h"
#include "db/Module1.h"

#include <QStringList>

namespace {

void appendCongregationRow(Connection &db, const CongregationRecord &r)
{
    db.execute(QStringLiteral("INSERT INTO \"TBCongregação\" (congregacao, endereco, bairro, telefone, Email, Cidade, uf, "
                              "Celular) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {r.congregacao, r.endereco, r.bairro, r.telefone, r.Email, r.Cidade, r.uf, r.Celular});
}

void deleteCongregationRow(Connection &db, qint64 codigo)
{
    // Anything other than exactly one deleted row throws. Inside the callers' transactions, the
    // throw skips the commit.
    if (db.execute(QStringLiteral("DELETE FROM \"TBCongregação\" WHERE Codigo = ?"), {codigo}) != 1)
        throw AppError(ErrorNumber::NoRowChanged, QStringLiteral("A Congregação escolhida não foi encontrada."));
}

// Appended once: a name registered again after a delete, or renamed back, finds its tither still there.
void appendAnonymousTither(Connection &db, const QString &congregation)
{
    const QString tither = anonymousTitherName(congregation);
    // The test looks at the tither's name alone, whatever congregation that tither is bound to
    // now.
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM TBDizimistas WHERE Dizimista = ?"), {tither}).toLongLong() > 0)
        return;
    db.execute(QStringLiteral("INSERT INTO TBDizimistas (Dizimista, congregacao, Ativo) VALUES (?, ?, ?)"),
               {tither, congregation, QStringLiteral("SIM")});
}

// The accounts of a name move to the new name, except those its default chart made, which give way
// to the new name's chart; accounts entered by hand and per-person accounts keep being found.
void carryRename(Connection &db, const QString &oldName, const QString &newName)
{
    // Tithers move first. The old anonymous tither is therefore bound to the new name too, until
    // the delete below removes it by its own name.
    db.execute(QStringLiteral("UPDATE TBDizimistas SET congregacao = ? WHERE congregacao = ?"), {newName, oldName});

    QVariantList params{oldName};
    QStringList marks;
    // One placeholder per default account of the old name. The account table is never empty, so
    // the IN list always holds at least one mark.
    for (const accounts::ContaRow &account : defaultChartAccounts(oldName)) {
        params << account.conta;
        marks << QStringLiteral("?");
    }
    db.execute(QStringLiteral("DELETE FROM TBContas WHERE vinculo = ? AND conta IN (%1)").arg(marks.join(u',')), params);
    // This runs after the delete, so only accounts outside the old default chart are rebound to
    // the new name.
    db.execute(QStringLiteral("UPDATE TBContas SET vinculo = ? WHERE vinculo = ?"), {newName, oldName});

    db.execute(QStringLiteral("DELETE FROM TBDizimistas WHERE Dizimista = ?"), {anonymousTitherName(oldName)});
    appendAnonymousTither(db, newName);
    // The new chart skips names the new congregation already holds, including any just-rebound
    // account that happens to bear a default name.
    cadastrocontascongregacoes(newName);
}

} // namespace

QString anonymousTitherName(const QString &congregation)
{
    return QStringLiteral(" ANÔNIMOS ") + congregation;
}

QString congregationNameRefusal(const QString &name, qint64 ownCodigo)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("Você deve informar o nome da Congregação!");
    ConnectDB();
    const Rows found = GlobalConnection().query(
        QStringLiteral("SELECT Codigo, congregacao FROM \"TBCongregação\" WHERE congregacao = ?"), {name});
    FechaDB();
    // The second comparison keeps only rows whose stored text equals the name exactly, whatever
    // the database's own comparison matched. A row with the caller's Codigo is the row being
    // edited. Example: editing row 5 while keeping its name finds only row 5, so the name is
    // accepted. A new row passes 0 and is refused on any match.
    for (const Row &row : found)
        if (row.text(QStringLiteral("congregacao")) == name && row.integer(QStringLiteral("Codigo")) != ownCodigo)
            return QStringLiteral(" Já existe uma Congregação cadastrada com este nome.");
    return QString();
}

Rows congregationRows()
{
    ConnectDB();
    const Rows rows = GlobalConnection().query(QStringLiteral("SELECT * FROM \"TBCongregação\" ORDER BY Codigo"));
    FechaDB();
    return rows;
}

void registerCongregation(const CongregationRecord &record)
{
    Transaction transaction;
    Connection &db = GlobalConnection();
    appendCongregationRow(db, record);
    appendAnonymousTither(db, record.congregacao);
    // The chart is written on the same global connection inside this transaction, so a failure
    // there also leaves the row unwritten.
    cadastrocontascongregacoes(record.congregacao);
    transaction.commit();
    FechaDB();
}

void editCongregation(qint64 codigo, const QString &pickedName, const CongregationRecord &record)
{
    Transaction transaction;
    Connection &db = GlobalConnection();
    // The edited row is stored anew, so it comes last in the stored order.
    deleteCongregationRow(db, codigo);
    appendCongregationRow(db, record);
    // The rename is detected against the name held when the row was picked, so an unchanged name
    // skips carryRename entirely.
    if (record.congregacao != pickedName)
        carryRename(db, pickedName, record.congregacao);
    transaction.commit();
    FechaDB();
}

void deleteCongregation(qint64 codigo, const QString &pickedName)
{
    Transaction transaction;
    Connection &db = GlobalConnection();
    deleteCongregationRow(db, codigo);
    // Accounts bound to the name are deleted. The tithers and the anonymous tither stay, which the
    // append-once rule relies on when the name is registered again.
    db.execute(QStringLiteral("DELETE FROM TBContas WHERE vinculo = ?"), {pickedName});
    transaction.commit();
    FechaDB();
}
