#pragma once
// How every module window is opened, from the main window or from another module:
// the right check, the access-log row, then the window shown modally.
#include <QDate>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

// Appends one TBAcessos row.
void appendAccessLogRow(const QDate &dia, const QString &hora, const QString &movimentacao, const QString &formulario,
                        const QString &quem);
// The signed-in user's row for a module: today's date, the main window's opening time.
void AccessLogRow(const QString &button);

// Opens the module of a button for the signed-in user; returns false, silently, when the right
// is not exactly "SIM". `line` follows the steps for the error report (70 right, 80 log row, 190 window).
// `prepare` runs on the new window before it is shown.
bool openModule(const QString &button, QWidget *parent, int &line,
                const std::function<void(QDialog *)> &prepare = {});

// Hands the modules what they need of the application (common/AppServices.h): the cash book
// opened for the opening balance and the main window told that the church changed.
void installApplicationServices();
