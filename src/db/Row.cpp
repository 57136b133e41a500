/*
 * Finds columns by a linear, case-insensitive scan where the first match wins; an absent column
 * reads as an invalid QVariant, and so as empty text.
 */
#include "db/Row.h"

#include <QDate>

qsizetype Row::indexOf(const QString &column) const
{
    for (qsizetype i = 0; i < names_.size(); ++i)
        if (names_[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Row::value(const QString &column) const
{
    const qsizetype i = indexOf(column);
    return i < 0 ? QVariant() : values_[i];
}

QString Row::text(const QString &column) const
{
    return storedText(value(column));
}

QString storedText(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    return v.toString();
}
