#pragma once
// The printed list of the congregations (report table TBRelCongregacoes, layout DRCongregações).
#include "common/report/ReportFillAndShow.h"
#include "common/report/ReportLayout.h"

#include <QList>
#include <QString>

struct ChurchHeading;

// One congregation as the window's list shows it.
struct CongregationListLine {
    QString congregacao;
    QString Email;
    QString telefone;
    QString Cidade;
};

report::ReportLayout DRCongregacoes();

// The heading lines of the church, a blank line, the column titles and their rules, one line per
// congregation in the order given, and a last blank line.
QList<ReportRow> congregationListRows(const ChurchHeading &heading, const QList<CongregationListLine> &lines);
