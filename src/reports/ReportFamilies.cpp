/*
 * Runs each report family's attach function on the window, one after another, in the listed order.
 */
#include "reports/ReportFamilies.h"

void attachReportFamilies(USRRelatorios_Impressao &window)
{
    for (auto attach : {attachFinancialStatements, attachTitheReports, attachBudgetReports, attachPresbyteryReports})
        attach(window);
}
