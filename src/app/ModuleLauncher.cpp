/*
 * Opens module windows for the signed-in user. openModule checks the user's right for the button,
 * appends an access-log row, builds the window from the factory table, lets the caller prepare it
 * and shows it modally. The window is deleted once showModal returns. It also installs two
 * application services: opening the cash book when the opening balance is missing, and putting the
 * church name into the main window.
 */
#include "app/ModuleLauncher.h"
#include "app/ModuleWindows.h"
#include "app/Session.h"
#include "app/USRPrincipal.h"
#include "common/AppServices.h"
#include "common/ModuleTable.h"
#include "common/Platform.h"
#include "db/Module1.h"

#include <QDialog>
#include <memory>

void appendAccessLogRow(const QDate &dia, const QString &hora, const QString &movimentacao, const QString &formulario,
                        const QString &quem)
{
    // The row is written on its own connection, which is closed right after the update.
    ConnectDB();
    Recordset &rs = GlobalRecordset();
    rs.openTable(GlobalConnection(), QStringLiteral("TBAcessos"), OpenMode::Writing, QStringLiteral("0"));
    rs.addNew();
    rs.setField(QStringLiteral("Dia"), dia);
    rs.setField(QStringLiteral("Hora"), hora);
    rs.setField(QStringLiteral("movimentação"), movimentacao);
    rs.setField(QStringLiteral("Formulario"), formulario);
    rs.setField(QStringLiteral("Quem"), quem);
    // Writes the new row added by addNew with the fields set above.
    rs.update();
    FechaDB();
}

void AccessLogRow(const QString &button)
{
    const ModuleEntry &entry = moduleEntry(button);
    // The time logged is the session's opening time, not the time of this click; the date is
    // today's.
    appendAccessLogRow(platform().now().date(), session().openingTime, entry.movimentacao, entry.formulario,
                       session().user);
}

bool openModule(const QString &button, QWidget *parent, int &line, const std::function<void(QDialog *)> &prepare)
{
    line = 70;
    const ModuleEntry &entry = moduleEntry(button);
    // The right is checked before anything is logged, so a refused user leaves no log row and sees
    // no message.
    if (!session().holds(entry.right))
        return false;
    line = 80;
    // The log row is written before the window is built, so a button with no window still logs an
    // opening.
    AccessLogRow(button);
    line = 190;
    std::unique_ptr<QDialog> window(createModuleWindow(button, parent));
    // A button without a window still returns true, because the right was held.
    if (!window)
        return true;
    // prepare runs after the constructor and before the window is shown, so it can set up the
    // window from outside.
    if (prepare)
        prepare(window.get());
    platform().showModal(window.get());
    return true;
}

namespace {
// While no opening balance exists, the tithes and report windows show the cash book instead of
// loading. The cash book opens as from its own button (right check, access-log row); a user
// without its right is told who must enter the balance, and nothing opens.
void openCashBookAsItsButtonDoes(QWidget *parent, int &line)
{
    // openModule returns false only when the cash-book right is missing, so the message appears
    // only in that case.
    if (!openModule(QStringLiteral("caixa"), parent, line))
        showMessage(QStringLiteral("O Saldo Inicial ainda não foi lançado. Ele deve ser lançado no Livro Caixa "
                                   "por um usuário com acesso ao Livro Caixa."),
                    MsgIcon::Exclamation);
}

void showChurchInMainWindow(const QString &churchName)
{
    // When no main window exists, the church name is not shown anywhere.
    if (USRPrincipal *main = USRPrincipal::instance())
        main->churchNameBox()->setText(churchName);
}
}

void installApplicationServices()
{
    installAppServices({openCashBookAsItsButtonDoes, showChurchInMainWindow});
}
