#pragma once
// The central error report: every failure reaches the user through this one box.
#include <QString>
#include <functional>

// The box's text, thirteen lines each ending with CR LF.
QString errorReportText(const QString &label, const QString &procedure, int number, const QString &description,
                        int line);
// Builds the text and hands it to MensagemErro.
void ReportaErro(const QString &label, const QString &procedure, int number, const QString &description, int line,
                 int style = 16);
// Resets the pointer, closes the database (rolling back an open transaction) and shows the box.
void MensagemErro(const QString &text, int style);
void MouseOff();

// The trap every event handler carries: the body records the step reached in `line`;
// any failure skips the rest and is reported with the window's label and the procedure's name.
// Returns true when the body ran to its end.
bool trapErrors(const QString &label, const QString &procedure, const std::function<void(int &line)> &body);

// Label of a window's procedures: "Formulário " followed by the window's name.
inline QString formLabel(const QString &windowName)
{
    return QStringLiteral("Formulário ") + windowName;
}
