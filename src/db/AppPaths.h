#pragma once
#include <QString>

// Where the program keeps its database: its own folder, unless tests point it elsewhere.
namespace AppPaths {
QString programFolder();
void setProgramFolder(const QString &folder); // empty: back to the program's own folder
QString databasePath();                         // <folder>/BDABRESSOMIREL.mdb
QString backupFolder();                         // <folder>/BKP_Dados
QString backupDatabasePath();                   // <folder>/BKP_Dados/BDABRESSOMIREL.mdb
// The empty database the build makes, which the program copies into its folder on the first start.
QString deliveredTemplatePath();                // <binary's folder>/../share/BDABRESSOMIREL.template.mdb
inline constexpr const char *DatabaseFileName = "BDABRESSOMIREL.mdb";
inline constexpr const char *TemplateFileName = "BDABRESSOMIREL.template.mdb";
}
