#pragma once
#include "common/Platform.h"

#include <QString>

namespace accounts {

// Where a refused action puts the focus.
enum class FocusField { None, Name, Class };

// A check that failed: the message the window shows, and what it does next.
struct Refusal {
    QString message;
    MsgIcon icon = MsgIcon::Critical;
    FocusField focus = FocusField::None;
    bool duplicateName = false; // the accounts window then lists the accounts of the typed name
};

} // namespace accounts
