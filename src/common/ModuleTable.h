#pragma once
// The modules of the main window, in screen order: button, caption, tooltip, right and the texts of
// the access-log row. The users window and the access-log viewer read the same table.
#include <QList>
#include <QString>

struct ModuleEntry {
    QString button;       // object name of the main window's button
    QString caption;
    QString tooltip;
    QString right;        // TBSenha column that gates the module
    QString movimentacao; // TBAcessos.movimentação
    QString formulario;   // TBAcessos.Formulario
    QString window;       // object name of the module's window
};

const QList<ModuleEntry> &moduleTable();
// The entry of a button; throws AppError for an unknown one.
const ModuleEntry &moduleEntry(const QString &button);

// The sign-in's access-log texts.
inline const QString SignInMovimentacao = QStringLiteral("Entrada no Sistema Bressomirel");
inline const QString SignInFormulario = QStringLiteral("Início");
