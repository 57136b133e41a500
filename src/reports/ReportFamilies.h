#pragma once
// The families of reports made from the report window. Each attaches its buttons and pick handlers
// to a newly built window and enables its buttons; a family is added to the list in ReportFamilies.cpp.
class USRRelatorios_Impressao;

void attachReportFamilies(USRRelatorios_Impressao &window);

// The balance sheet, the monthly trial balance and the monthly cash-book report.
void attachFinancialStatements(USRRelatorios_Impressao &window);

// The tithes and offerings report of a congregation and the tither's fidelity certificate.
void attachTitheReports(USRRelatorios_Impressao &window);

// The annual budget report, the budget execution report and the one-account budget check.
void attachBudgetReports(USRRelatorios_Impressao &window);

// The presbytery statistics form and the pastoral support statement.
void attachPresbyteryReports(USRRelatorios_Impressao &window);
