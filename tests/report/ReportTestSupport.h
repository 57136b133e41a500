#pragma once
// Small builders for the report tests: rows in memory and the texts a page shows.
#include "common/report/PageModel.h"
#include "db/Row.h"

#include <QStringList>
#include <initializer_list>
#include <utility>

namespace reporttest {

// A row of (column, value) pairs; an invalid QVariant stands for Null.
inline Row row(std::initializer_list<std::pair<QString, QVariant>> cells)
{
    QStringList names;
    QList<QVariant> values;
    for (const auto &cell : cells) {
        names << cell.first;
        values << cell.second;
    }
    return Row(names, values);
}

// Rows with one column holding "linha 1", "linha 2", ...
inline Rows numberedRows(const QString &column, int count)
{
    Rows rows;
    rows.reserve(count);
    for (int i = 1; i <= count; ++i)
        rows.append(row({{column, QStringLiteral("linha %1").arg(i)}}));
    return rows;
}

inline QStringList textsOf(const report::Page &page)
{
    QStringList texts;
    for (const auto &t : page.texts)
        texts << t.text;
    return texts;
}

inline const report::PageText *findText(const report::Page &page, const QString &text)
{
    for (const auto &t : page.texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

} // namespace reporttest
