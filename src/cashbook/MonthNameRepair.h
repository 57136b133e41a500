#pragma once
// Entries written with the month's number ("1".."12") get the month's name, as every reader expects.
class Connection;

// One statement per table (TBCaixa, TBDizimos) in one transaction; only an exact "1".."12" is
// rewritten ("03" or " 3" stay as they are). Returns the number of rows rewritten.
int repairMonthNames(Connection &db);
