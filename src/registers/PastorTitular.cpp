/*
 * Applies the rule of one titular pastor, reading the current one from TBPastores. It also maps a
 * choice to the stored titular flag and keeps the history of registered pastors in
 * TBPastorPermanente.
 */
#include "registers/PastorTitular.h"

#include "accounts/AccountRecords.h"
#include "db/Connection.h"

namespace registers {

namespace FlagSimNao = accounts::FlagSimNao;

QString secondTitularMessage(const QString &titular)
{
    return QStringLiteral("Já existe o Pastor ") + titular + QStringLiteral(" cadastrado como titular.\r\n")
           + QStringLiteral("Para alterar o titular use o comando alterar!");
}

QString titularPastor(Connection &db)
{
    // The BINARY collation matches only "SIM" exactly as written; with several matches, the one
    // with the highest Codigo wins.
    const Rows found =
        db.query(QStringLiteral("SELECT Pastor FROM TBPastores WHERE titular COLLATE BINARY = 'SIM' ORDER BY Codigo"));
    return found.isEmpty() ? QString() : found.last()[QStringLiteral("Pastor")];
}

TitularDecision titularRule(Connection &db, TitularChoice choice, const QString &congregation,
                            std::optional<qint64> editing)
{
    // A change writes the options as they stand: it is how the titular passes to another pastor.
    if (editing)
        return {QString(), false, choice};
    const QString titular = titularPastor(db);
    if (!titular.isEmpty() && choice == TitularChoice::Titular)
        return {secondTitularMessage(titular), true, choice};
    if (choice != TitularChoice::None)
        return {QString(), false, choice};
    // Example: a new pastor with neither option ticked while a titular exists is stored as
    // Auxiliar. With no titular and congregation Sede, he is refused, with focusAuxiliar false.
    if (!titular.isEmpty())
        return {QString(), false, TitularChoice::Auxiliar};
    if (congregation == accounts::Sede)
        return {SedeWithoutTitularChoice, false, choice};
    // An empty decision means accepted with nothing ticked, so titularValue writes no flag.
    return {};
}

std::optional<QString> titularValue(TitularChoice choice)
{
    switch (choice) {
    case TitularChoice::Titular:
        return FlagSimNao::Sim;
    case TitularChoice::Auxiliar:
        return FlagSimNao::Nao;
    case TitularChoice::None:
        break;
    }
    return std::nullopt;
}

void recordPastorRegistered(Connection &db, const QString &name)
{
    db.execute(QStringLiteral("INSERT INTO TBPastorPermanente (Pastor) VALUES (?)"), {name});
}

} // namespace registers
