#pragma once
// The access-log report: its table TBRelAcessos, its lines and its layout DRAcessos.
#include "common/report/ReportFillAndShow.h"
#include "common/report/ReportLayout.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

inline const QString AccessReportTable = QStringLiteral("TBRelAcessos");

struct AccessReportHeading {
    QString sinodo;
    QString presbiterio;
    QString igreja;
    QDate from;
    QDate to;
    QString filterLine; // "TODOS USUÁRIOS", "MÓDULO: …", "USUÁRIO: …"; empty: no filter line
};

// The filter line of the chosen option; empty when none is chosen.
QString accessFilterLine(bool all, bool byModule, bool byUser, const QString &module, const QString &user);

// The printed lines: heading, period, filter, column titles, one line per access (the viewer's
// list rows, in the columns of AccessColumn), a closing blank line.
QList<ReportRow> accessReportRows(const AccessReportHeading &heading, const QList<QStringList> &accesses);

report::ReportLayout DRAcessos();
