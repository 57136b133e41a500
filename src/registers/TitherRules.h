#pragma once
// The tithers register (TBDizimistas): its description and the carrying of a tither's new name into
// the tithes (TBDizimos), which name their giver by text.
#include "registers/PersonRegister.h"

#include <optional>

namespace registers {

const PersonRegister &titherRegister();

// The tithes of a renamed tither take the new name. While another tither still bears the old name,
// only the tithes of the renamed tither's congregation move: the namesake's stay his.
void renameTitherTithes(Connection &db, const StoredPerson &before, const QString &newName);

// Every tither named `oldName` (letter for letter) takes `newName`, and so do their tithes: the rename
// of a person of another register who is also a tither. Given a congregation, only the tithers and
// tithes of that congregation.
void renameTithersNamed(Connection &db, const QString &oldName, const QString &newName,
                        const std::optional<QString> &congregacao = std::nullopt);

} // namespace registers
