#pragma once
// The checks of "Lançar" and "Alterar" in the tithes window, in the order the treasurer meets them,
// and the row each writes; the refusal of "Excluir" for a row that belongs to a stipend payment.
#include "tithes/TitheRow.h"

#include <QDate>
#include <QString>

#include <optional>
#include <variant>

class Connection;

namespace tithes {

namespace TitheMessages {
extern const QString NoTither;
extern const QString NoAccount;
extern const QString TypedAccount;
extern const QString NoAmount;
extern const QString NoOrigin;
extern const QString WrongCongregation;
extern const QString Gone;
extern const QString Changed;
extern const QString ConfirmDelete;
extern const QString EditStipend;
extern const QString DeleteStipend;
QString unknownTither(const QString &dizimista);
QString notInCongregation(const QString &dizimista, const QString &vinculo);
QString recorded(const QString &conta, const QString &dizimista);
QString deleted(const QString &valor, const QString &conta);
} // namespace TitheMessages

// A registered tither as the lookups find it: the stored spelling and the congregation.
struct Tither {
    QString Dizimista;
    QString congregacao;
};
// The last tither in stored order whose name matches under the names collation; none when no tither
// bears the name.
std::optional<Tither> titherNamed(Connection &db, const QString &dizimista);

// What the entry area holds when "Lançar" or "Alterar" is pressed.
struct TitheForm {
    QDate data;
    QString dizimista;
    QString conta;
    QString valor;  // the amount box's text
    QString origem; // TitheOrigin, or empty when neither option is set
};

enum class TitheField { None, Tither, Account, Amount, Date };

// A check that failed: the notice, where the focus goes, whether the account box loses its pick, and
// whether the list must be read again (the row was deleted meanwhile).
struct TitheRefusal {
    QString message;
    TitheField focus = TitheField::None;
    bool clearsAccount = false;
    bool reloads = false;
};

// "Lançar": a tither and an account given; the account a tithe account with a category; an amount
// (zero passes, a negative or more than two decimals does not); cash or bank; a registered tither
// whose congregation is, letter for letter, the account's binding; a day from the opening date on,
// refused as the cash book refuses it.
std::variant<TitheRefusal, TitheRow> prepareNewTithe(Connection &db, const TitheForm &form);

// "Alterar" of the tithe of that key: the row still there and not a stipend's, then the checks of
// "Lançar" with the edit's own notice for a tither of another congregation. The row keeps its key and
// its payment link.
std::variant<TitheRefusal, TitheRow> prepareTitheEdit(Connection &db, qint64 codigo, const TitheForm &form);

// "Excluir": the refusal of a row deleted meanwhile or posted by a stipend; none when it may go.
std::optional<TitheRefusal> titheDeleteRefusal(Connection &db, qint64 codigo);

} // namespace tithes
