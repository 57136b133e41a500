#pragma once
// The stored form of a tithe or offering (TBDizimos), which every writer follows: the tithes
// window, and the stipend and salary postings that withhold a tithe from a payment. The cash book
// counts every row as a receipt of its origin, so the amount, the date and the origin must be right.
#include "common/Money.h"

#include <QDate>
#include <QString>

#include <optional>

class Connection;

namespace accounts {
struct ContaRow;
}

namespace tithes {

namespace TitheOrigin {
inline const QString Dinheiro = QStringLiteral("DINHEIRO");
inline const QString Banco = QStringLiteral("BANCO");
} // namespace TitheOrigin

// What the account's kind code (ID, compared letter for letter) makes of a row: `contagem` "1" for a
// tithe alone; `Classificacao` "DIZIMOS" for tithes and ordinary offerings, "NDIZIMOS" for missions
// and specific offerings, none (the column stays empty) for any other code.
struct TitheCounting {
    QString contagem;
    std::optional<QString> Classificacao;
};
TitheCounting titheCounting(const QString &id);

// One TBDizimos row. `ano`, `mes`, `contagem` and `Classificacao` are not held: they follow the date
// and the kind code on every write.
struct TitheRow {
    QDate Data;
    QString Dizimista;
    QString congregacao; // the account's binding
    QString subconta;
    QString conta;
    Money valor;
    QString ID;
    QString origem;   // TitheOrigin
    QString Registro; // the payment link of a row posted from a stipend; empty otherwise
};

// The row of a gift from `dizimista` to the account: the binding, the accounting class and the
// kind code come from the account.
TitheRow titheRowFor(const accounts::ContaRow &account, const QDate &day, const QString &dizimista, Money valor,
                     const QString &origem, const QString &registro = {});
// The tithe or offering account (tithe flag "SIM") named exactly `conta`; the last in stored order
// when several bear the name; none when there is no such account.
std::optional<accounts::ContaRow> titheAccountNamed(Connection &db, const QString &conta);

// Appends the row and returns its key.
qint64 appendTithe(Connection &db, const TitheRow &row);
// Writes the row over the tithe of that key in one statement; the key and the payment link stay.
// Raises when no tithe has the key.
void changeTithe(Connection &db, qint64 codigo, const TitheRow &row);
// Raises when no tithe has the key.
void deleteTithe(Connection &db, qint64 codigo);

} // namespace tithes
