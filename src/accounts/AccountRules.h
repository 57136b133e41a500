#pragma once
// What the accounts window does with the chart: its lists, the registration checks and the row
// they build, the rename and the delete. Every function works on an open connection.
#include "accounts/AccountRecords.h"
#include "accounts/Refusal.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

class Connection;

namespace accounts {

// An entry of a pick list: the row's key and the name shown.
struct NamedKey {
    qint64 Codigo = 0;
    QString name;
};

// What the accounts window's fields hold when "Cadastrar" is pressed.
struct AccountForm {
    QString conta;                     // the name box, as typed
    QString classText;                 // the class box
    std::optional<qint64> pickedClass; // the class picked from the class list, while the box still shows it
    QString tipo;                      // the ticked type (TipoDC), empty when neither is ticked
    QString creditOption;              // object name of the option ticked in each category frame, or empty
    QString debitOption;
    QString pastor;                    // the pastor picked for a pastoral-support account, or empty
    QString pastorCongregation;        // that pastor's congregation
    QString pastorClass;               // and its pastoral-support class
};

// The registration checks, in order; when all pass, the row to append.
std::variant<Refusal, ContaRow> prepareNewAccount(Connection &connection, const AccountForm &form);

// The class a new account is filed under: the picked class, or the one class of that name and of
// the chosen type; none when no such class exists or same-named classes disagree on type or binding.
std::optional<SubContaRow> resolveClass(Connection &connection, const QString &classText,
                                        std::optional<qint64> pickedClass, const QString &tipo);

// The rename's checks (the registration's name checks); none when the name may be written.
std::optional<Refusal> checkRename(Connection &connection, qint64 key, const QString &newName);
// Writes the new name into the account of that key; raises an error when no row has the key.
void renameAccount(Connection &connection, qint64 key, const QString &newName);
// Deletes the account of that key and returns its name; raises an error when no row has the key.
QString deleteAccount(Connection &connection, qint64 key);

// The whole chart in name order (the list's load), and the accounts whose name matches the typed
// one under the collation (the list shown beside a refused duplicate).
QList<ContaRow> allAccounts(Connection &connection);
QList<ContaRow> accountsMatching(Connection &connection, const QString &conta);
// Every account name in stored order (the name box's list).
QStringList accountNames(Connection &connection);
// The classes of a type (every class for an empty type), in name order (the class box's list).
QList<NamedKey> classChoices(Connection &connection, const QString &tipo = QString());
// Every pastor, active or not, in name order.
QList<NamedKey> pastorChoices(Connection &connection);
// The congregation (`Campo`) of the pastor of that key; empty when there is none.
QString pastorCongregation(Connection &connection, qint64 pastorKey);

// The category options a row pick ticks for an account's kind code and category, in order.
QStringList optionsForPick(const QString &id, const QString &classificacao);

// The messages of the registration and rename checks.
namespace AccountMessages {
inline const QString NoName = QStringLiteral("Você deve informar o nome da Conta!");
inline const QString NoClass = QStringLiteral("Você deve informar o nome do Enquadramento!");
inline const QString NoType = QStringLiteral("Você deve definir se a conta será de DÉBITO ou de CRÉDITO.");
inline const QString NoDebitCategory = QStringLiteral("Você deve definir o tipo da conta de DÉBITO.");
inline const QString NoCreditCategory = QStringLiteral("Você deve definir o tipo da conta de CRÉDITO.");
inline const QString NoPastor = QStringLiteral("Você deve definir o Pastor.");
inline const QString Duplicate = QStringLiteral("Já existe um conta cadastrada com este nome!");
inline const QString UnknownClass = QStringLiteral("Provavelmente você digitou o nome do Enquadramento.\n"
                                                   "Volte para a lista de enquadramentos e SELECIONE o "
                                                   "enquadramento desejado.");
// The class named exists, but only as a class of the other type than the one ticked.
QString classOfOtherType(const QString &accountTipo);
} // namespace AccountMessages

} // namespace accounts
