#pragma once
#include <QString>

// Where the program keeps its database: the user's data folder for the program, which no build,
// clean-up or update owns, unless tests point it elsewhere.
namespace AppPaths {
QString programFolder();                        // QStandardPaths::AppLocalDataLocation
void setProgramFolder(const QString &folder); // empty: back to the user's data folder
QString databasePath();                         // <folder>/BDABRESSOMIREL.mdb
QString backupFolder();                         // <folder>/BKP_Dados
QString backupDatabasePath();                   // <folder>/BKP_Dados/BDABRESSOMIREL.mdb
// Where earlier builds kept the database: beside the program.
QString earlierProgramFolder();                 // <binary's folder>
// The empty database the build makes, which the program copies into its folder on the first start.
QString deliveredTemplatePath();                // <binary's folder>/../share/BDABRESSOMIREL.template.mdb
inline constexpr const char *DatabaseFileName = "BDABRESSOMIREL.mdb";
inline constexpr const char *BackupFolderName = "BKP_Dados";
inline constexpr const char *TemplateFileName = "BDABRESSOMIREL.template.mdb";
}
