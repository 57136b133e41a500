#pragma once
#include <QString>

// Where the program keeps its database: its own folder, unless tests point it elsewhere.
namespace AppPaths {
QString programFolder();
void setProgramFolder(const QString &folder); // empty: back to the program's own folder
QString databasePath();                         // <folder>/BDABRESSOMIREL.mdb
QString backupFolder();                         // <folder>/BKP_Dados
inline constexpr const char *DatabaseFileName = "BDABRESSOMIREL.mdb";
}
