#pragma once
// How the cash book selects and shows the days of its rows.
#include <QDate>
#include <QString>
#include <QVariantList>
#include <optional>

// The rows of the days from..to, both included, whatever time a stored date may carry:
// bind dayRangeParams(from, to) to it.
inline const QString DayRangeCondition = QStringLiteral("Data >= ? AND Data < ?");
QVariantList dayRangeParams(const QDate &from, const QDate &to);

// A stored date as a day: none for an empty text; a text that is not a date raises.
std::optional<QDate> storedDay(const QString &stored);

