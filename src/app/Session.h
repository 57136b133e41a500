#pragma once
// Who is signed in and what they may open. Handed from the sign-in to the main window in memory;
// the current-user register TBBloqueio is written too but never decides whose rights apply.
#include "common/Rights.h"

#include <QMap>
#include <QString>

struct Session {
    qint64 userCodigo = 0; // TBSenha.Codigo of the signed-in user
    QString user;
    QMap<QString, QString> rights; // TBSenha right column -> its stored flag
    QString openingTime;           // the main window's opening time, "HH:mm:ss"

    bool holds(const QString &right) const { return grants(rights.value(right)); }
};

Session &session();
