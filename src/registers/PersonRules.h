#pragma once
// The rules every people register applies: reading its rows, the ordered checks of a registration
// and a change, and the three writes, each one transaction.
#include "registers/PersonRegister.h"

#include "db/Row.h"

#include <QStringList>

#include <optional>

namespace registers {

// Where a refused entry puts the focus.
enum class RefusalFocus { None, Name, Congregation };

struct EntryRefusal {
    QString message;
    RefusalFocus focus = RefusalFocus::None;
    bool nameTaken = false; // the window then lists the people of that name
};

// Said when the row picked is no longer stored (another window deleted it).
inline const QString PersonGone =
    QStringLiteral("Este cadastro não existe mais: ele foi excluído em outra janela. A lista foi atualizada.");
// Said when the congregation typed is not one of the registered ones.
QString congregationUnknown(const QString &congregacao);

// Every row of the register, in stored order.
Rows personRows(const PersonRegister &reg);
// The rows whose name equals `name` under the names collation, in stored order.
Rows personsNamed(const PersonRegister &reg, const QString &name);
// The rows of a congregation, in name order.
Rows personsOf(const PersonRegister &reg, const QString &congregacao);
// The list's texts of a row read: Codigo, name, ..., congregation, titular, then the trailing columns.
QStringList listTexts(const PersonRegister &reg, const Row &row);

QStringList congregationNames();   // in stored order
QStringList stateCodes();          // in stored order
int congregationCount();

// The checks in their order: the name, the congregation (given and registered), `ownCheck` (the
// register's own rules, such as the pastors' titular rule), then a name that another row of the
// register bears exactly (`ownCodigo` excluded; 0 for a new person), then a new name the register's
// sharedNameRefusal refuses. Empty or blanks-only texts count as not given.
std::optional<EntryRefusal> refusalOf(const PersonRegister &reg, const PersonRecord &record, qint64 ownCodigo,
                                      const std::function<std::optional<EntryRefusal>()> &ownCheck = {});

// Appends the row and runs the register's afterInsert, in one transaction; returns the new Codigo.
qint64 registerPerson(const PersonRegister &reg, const PersonRecord &record);
// The stored name of the row, or none when it is gone.
std::optional<QString> storedName(const PersonRegister &reg, qint64 codigo);
// Rewrites the row of `codigo` and, when its stored name differs letter for letter from the record's,
// runs onNameChange with `carry`; one transaction. False (nothing written) when the row is gone.
bool changePerson(const PersonRegister &reg, qint64 codigo, const PersonRecord &record, bool carry);
// Runs beforeDelete and deletes the row of `codigo`, in one transaction; returns the stored name, or
// none (nothing written) when the row is gone.
std::optional<QString> deletePerson(const PersonRegister &reg, qint64 codigo);

// One step of carrying a new name into the entries: every row of `table` whose `column` is exactly
// oldPrefix + old name gets newPrefix + new name. Returns the number of rows changed.
struct RenameStep {
    QString table;
    QString column;
    QString oldPrefix;
    QString newPrefix;
};
int carryRename(Connection &db, const RenameStep &step, const QString &oldName, const QString &newName);

} // namespace registers
