/*
 * Builds the error report text and shows it in one critical message box through the platform,
 * after resetting the pointer and closing the database. trapErrors runs a handler body, catches
 * whatever it throws and passes it to ReportaErro, so each trapped failure ends in MensagemErro.
 */
#include "common/ErrorReport.h"
#include "common/AppError.h"
#include "common/Platform.h"
#include "db/Module1.h"

#include "BuildSettings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

namespace {
QString presentDateTime()
{
    // The time comes from the platform's clock, not from the system directly.
    return platform().now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QString programName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).baseName();
}
}

QString errorReportText(const QString &label, const QString &procedure, int number, const QString &description,
                        int line)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString tab = QStringLiteral("\t");
    QStringList lines;
    lines << QStringLiteral("!!! ATENÇÃO !!! Tire um print desta tela e envie para")
          << QString::fromUtf8(BuildSettings::VendorContactLine)
          << QString()
          << QStringLiteral("Usuário:") + tab
          << QStringLiteral("Data:") + tab + presentDateTime()
          << QStringLiteral("Hora:") + tab + presentDateTime()
          << QStringLiteral("Projeto:") + tab + programName()
          << QString()
          << QStringLiteral("Módulo:") + tab + tab + label
          << QStringLiteral("Procedimento:") + tab + procedure
          << QStringLiteral("Linha:") + tab + tab + QString::number(line)
          << QStringLiteral("Número:") + tab + tab + QString::number(number)
          << QStringLiteral("Descrição:") + tab + description;
    return lines.join(crlf) + crlf;
}

void ReportaErro(const QString &label, const QString &procedure, int number, const QString &description, int line,
                 int style)
{
    // The style is passed on, but MensagemErro ignores its second argument.
    MensagemErro(errorReportText(label, procedure, number, description, line), style);
}

void MensagemErro(const QString &text, int)
{
    // The pointer is reset before the box appears, so the box is shown with the normal pointer.
    MouseOff();
    AbortAndCloseDB();
    platform().messageBox({text, MsgIcon::Critical, MsgButtons::Ok, MsgAnswer::Ok, QStringLiteral("DUNVARRICK SISTEMAS!")});
}

void MouseOff()
{
    // Resetting the pointer cannot fail in Qt; nothing to trap.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
}

bool trapErrors(const QString &label, const QString &procedure, const std::function<void(int &line)> &body)
{
    int line = 0;
    try {
        body(line);
        return true;
    } catch (const AppError &e) {
        ReportaErro(label, procedure, e.number(), e.description(), line);
    } catch (const std::exception &e) {
        ReportaErro(label, procedure, ErrorNumber::Unexpected, QString::fromUtf8(e.what()), line);
    } catch (...) {
        ReportaErro(label, procedure, ErrorNumber::Unexpected, QStringLiteral("Erro inesperado."), line);
    }
    return false;
}
