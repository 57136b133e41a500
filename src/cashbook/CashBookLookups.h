#pragma once
// What the cash book's account, year and month boxes offer.
#include <QString>
#include <QStringList>

class Connection;

// The accounts an entry may be posted to: not tithe accounts (tithe flag "SIM" or category
// "DIZIMOS"), not pastoral-support accounts (owner flag "SIM" or category "SUSTENTO PASTORAL"); a
// missing flag keeps the account out. Rows of the excluded accounts belong to the tithes and stipend
// windows, which alone change them. An SQL condition over TBContas.
extern const QString OfferedAccountCondition;

// The accounts the account boxes offer, in name order.
QStringList entryAccounts(Connection &db);
// The selectable years and the month names, in the lookups' stored order.
QStringList yearTexts(Connection &db);
QStringList monthTexts(Connection &db);
