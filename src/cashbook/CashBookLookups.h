#pragma once
// What the cash book's account, year and month boxes offer.
#include <QStringList>

class Connection;

// The accounts an entry may be posted to, in name order: not tithe accounts, not pastoral-support
// accounts (owner flag "SIM" or category "SUSTENTO PASTORAL"); a missing flag keeps the account out.
QStringList entryAccounts(Connection &db);
// The selectable years and the month names, in the lookups' stored order.
QStringList yearTexts(Connection &db);
QStringList monthTexts(Connection &db);
