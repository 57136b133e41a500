/*
 * Turns a TitheRow into TBDizimos column values and writes them. columnValues derives the year,
 * the month name, contagem and Classificacao from the date and the kind code on every write, so
 * inserts and updates store them alike. appendTithe adds the payment link as the last value;
 * changeTithe adds the key instead, so an edit leaves Registro as it was. titheAccountNamed
 * chooses the account that every new row takes its binding and codes from.
 */
#include "tithes/TitheRow.h"

#include "accounts/AccountRecords.h"
#include "common/AppError.h"
#include "common/Calendar.h"
#include "db/Connection.h"

namespace tithes {

namespace {
// With no category an empty QVariant is bound instead of an empty string.
QVariant classificacaoValue(const TitheCounting &counting)
{
    return counting.Classificacao ? QVariant(*counting.Classificacao) : QVariant();
}

// The values follow the column order shared by the INSERT and UPDATE texts; reordering either one
// breaks both.
QVariantList columnValues(const TitheRow &row)
{
    const TitheCounting counting = titheCounting(row.ID);
    return {isoDate(row.Data),         row.Dizimista,       row.congregacao,      row.subconta,
            row.conta,                 row.valor.toText(),  QString::number(row.Data.year()),
            NomeMes(row.Data.month()), row.ID,              counting.contagem,    classificacaoValue(counting),
            row.origem};
}

[[noreturn]] void noSuchTithe(qint64 codigo)
{
    throw AppError(ErrorNumber::NoRowChanged, QStringLiteral("O lançamento %1 não existe mais.").arg(codigo));
}
}

TitheCounting titheCounting(const QString &id)
{
    using namespace accounts;
    // A tithe code gives "1" and DIZIMOS, an ordinary offering "0" and DIZIMOS, missions and
    // specific offerings "0" and NDIZIMOS.
    if (id == IdConta::Dizimo)
        return {QStringLiteral("1"), ClassificacaoConta::Dizimos};
    if (id == IdConta::Oferta)
        return {QStringLiteral("0"), ClassificacaoConta::Dizimos};
    if (id == IdConta::OfertaMissionaria || id == IdConta::OfertaEspecifica)
        return {QStringLiteral("0"), ClassificacaoConta::NDizimos};
    return {QStringLiteral("0"), std::nullopt};
}

TitheRow titheRowFor(const accounts::ContaRow &account, const QDate &day, const QString &dizimista, Money valor,
                     const QString &origem, const QString &registro)
{
    // An account without an ID gives an empty kind code, which titheCounting maps to no category.
    return {day,   dizimista, account.vinculo, account.subconta, account.conta, valor, account.ID.value_or(QString()),
            origem, registro};
}

std::optional<accounts::ContaRow> titheAccountNamed(Connection &db, const QString &conta)
{
    std::optional<accounts::ContaRow> found;
    // Each flagged match overwrites the previous one, so the last in the order
    // accountsNamedExactly returns is kept.
    for (const accounts::ContaRow &account : accounts::accountsNamedExactly(db, conta))
        if (account.dizimos == accounts::FlagSimNao::Sim)
            found = account;
    return found;
}

qint64 appendTithe(Connection &db, const TitheRow &row)
{
    QVariantList values = columnValues(row);
    values << row.Registro;
    db.execute(QStringLiteral("INSERT INTO TBDizimos (Data, Dizimista, congregacao, subconta, conta, valor, ano, mes, "
                              "ID, contagem, Classificacao, origem, Registro) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               values);
    return db.lastInsertId();
}

void changeTithe(Connection &db, qint64 codigo, const TitheRow &row)
{
    QVariantList values = columnValues(row);
    values << codigo;
    const int changed = db.execute(QStringLiteral("UPDATE TBDizimos SET Data = ?, Dizimista = ?, congregacao = ?, "
                                                  "subconta = ?, conta = ?, valor = ?, ano = ?, mes = ?, ID = ?, "
                                                  "contagem = ?, Classificacao = ?, origem = ? WHERE Codigo = ?"),
                                   values);
    // No row changed means the key is gone, which is raised as NoRowChanged rather than passing
    // silently.
    if (changed == 0)
        noSuchTithe(codigo);
}

void deleteTithe(Connection &db, qint64 codigo)
{
    if (db.execute(QStringLiteral("DELETE FROM TBDizimos WHERE Codigo = ?"), {codigo}) == 0)
        noSuchTithe(codigo);
}

} // namespace tithes
