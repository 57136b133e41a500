#include "app/ModuleWindows.h"

#include <QDialog>
#include <QHash>
#include <functional>

namespace {
using Factory = std::function<QDialog *(QWidget *)>;

// Each module window is added here, under its button, when it is built.
const QHash<QString, Factory> &factories()
{
    static const QHash<QString, Factory> table = {};
    return table;
}
}

QDialog *createModuleWindow(const QString &button, QWidget *parent)
{
    const auto it = factories().constFind(button);
    return it == factories().cend() ? nullptr : (*it)(parent);
}
