/*
 * Plays the platform for tests: each call records its request in a public list and answers from
 * the matching queue. When that queue is empty it gives a fixed answer instead: the box's default
 * button, an empty path, a cancelled printer, or Rejected for a modal window.
 */
#include "common/ScriptedPlatform.h"

#include <QDialog>

MsgAnswer ScriptedPlatform::messageBox(const MessageBoxRequest &request)
{
    MsgAnswer answer = answers.isEmpty() ? request.defaultButton : answers.dequeue();
    boxes.append({request, answer});
    return answer;
}

int ScriptedPlatform::showModal(QDialog *dialog)
{
    // Recorded before the queue is checked, so a window with no handler is still listed, though it
    // is never shown.
    modalWindows.append(dialog->objectName());
    if (modalHandlers.isEmpty())
        return QDialog::Rejected;
    auto handler = modalHandlers.dequeue();
    // Shown first so the handler works on an open window; a handler that neither accepts nor
    // rejects leaves a fresh dialog's Rejected result.
    dialog->show();
    handler(dialog);
    const int result = dialog->result();
    if (dialog->isVisible())
        dialog->close();
    return result;
}

QString ScriptedPlatform::openFileDialog(const QString &title, const QString &folder, const QString &filter)
{
    fileDialogs.append({title, folder, filter});
    return fileDialogAnswers.isEmpty() ? QString() : fileDialogAnswers.dequeue();
}

QString ScriptedPlatform::saveFileDialog(const QString &title, const QString &folder, const QString &filter)
{
    saveDialogs.append({title, folder, filter});
    return saveDialogAnswers.isEmpty() ? QString() : saveDialogAnswers.dequeue();
}

bool ScriptedPlatform::choosePrinter(QPrinter &)
{
    ++printerRequests;
    return printerAnswers.isEmpty() ? false : printerAnswers.dequeue();
}

void ScriptedPlatform::openUrl(const QString &url)
{
    openedUrls.append(url);
}

void ScriptedPlatform::showWebPage(QWidget *, const QString &url)
{
    shownWebPages.append(url);
}

bool ScriptedPlatform::startProgram(const QString &program, const QStringList &arguments)
{
    startedPrograms.append({program, arguments});
    return programsStart;
}

void ScriptedPlatform::exitProgram(int code)
{
    // Only recorded: nothing stops, so the caller's code after the exit keeps running in a test.
    exitCodes.append(code);
}

void ScriptedPlatform::whileShowingNotice(const QString &text, const std::function<void()> &work)
{
    notices.append(text);
    work();
}

QDateTime ScriptedPlatform::now()
{
    return fixedNow;
}

QStringList ScriptedPlatform::boxTexts() const
{
    QStringList texts;
    for (const auto &box : boxes)
        texts << box.request.text;
    return texts;
}
