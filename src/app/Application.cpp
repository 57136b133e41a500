/*
 * Wraps event delivery so that an AppError or std::exception escaping a handler is sent to
 * ReportaErro, labelled with the receiver's window, and the program keeps running.
 */
#include "app/Application.h"
#include "common/AppError.h"
#include "common/ErrorReport.h"

#include <QWidget>

namespace {
QString labelOf(QObject *receiver)
{
    auto *widget = qobject_cast<QWidget *>(receiver);
    // The label comes from the top-level window's object name, so the report names the form rather
    // than the widget. A receiver that is not a widget uses its own name.
    const QString window = widget && widget->window() ? widget->window()->objectName() : receiver->objectName();
    return formLabel(window);
}
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const AppError &e) {
        ReportaErro(labelOf(receiver), receiver->objectName(), e.number(), e.description(), 0);
    } catch (const std::exception &e) {
        ReportaErro(labelOf(receiver), receiver->objectName(), ErrorNumber::Unexpected, QString::fromUtf8(e.what()), 0);
    }
    // Reached only after a report: the event counts as not handled. Exceptions of other types are
    // not caught here.
    return false;
}
