#pragma once
// The pastors' register: one titular pastor at a time, and the history of every pastor ever
// registered.
#include <QString>

#include <optional>

class Connection;

namespace registers {

// The option pair "Pastor Titular" / "Pastor Auxiliar", or neither ticked.
enum class TitularChoice { None, Titular, Auxiliar };

inline const QString SedeWithoutTitularChoice =
    QStringLiteral("Você deve informar se o Pastor da Sede é TITULAR ou AUXILIAR!");
QString secondTitularMessage(const QString &titular);

// The name of the pastor whose `titular` is "SIM" (the last stored); empty when there is none.
QString titularPastor(Connection &db);

struct TitularDecision {
    QString refusal;      // empty: accepted
    bool focusAuxiliar = false; // the refusal puts the focus on "Pastor Auxiliar"
    TitularChoice choice = TitularChoice::None; // what is stored: a titular already registered makes a new pastor an auxiliary
};

// The titular rules of registering (`editing` none): a second titular is refused; a new pastor of
// the head church must be given as titular or auxiliary unless a titular exists. Changing the pastor
// `editing` has none: it stores the choice as it is.
TitularDecision titularRule(Connection &db, TitularChoice choice, const QString &congregation,
                            std::optional<qint64> editing);

// The stored `titular` of a choice: "SIM", "NÃO", or none (not written; a change keeps the stored value).
std::optional<QString> titularValue(TitularChoice choice);

// Appends the pastor to the history of the pastors ever registered, which deleting keeps.
void recordPastorRegistered(Connection &db, const QString &name);

} // namespace registers
