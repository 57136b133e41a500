#pragma once
#include "common/Platform.h"

#include <memory>

class QFileDialog;
class QWidget;

// The platform of a real run: Qt's message boxes, dialogs, browser and processes.
class DesktopPlatform : public Platform {
public:
    MsgAnswer messageBox(const MessageBoxRequest &request) override;
    int showModal(QDialog *dialog) override;
    QString openFileDialog(const QString &title, const QString &folder, const QString &filter) override;
    QString saveFileDialog(const QString &title, const QString &folder, const QString &filter) override;
    bool choosePrinter(QPrinter &printer) override;
    void openUrl(const QString &url) override;
    void showWebPage(QWidget *container, const QString &url) override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
    void exitProgram(int code) override;
    void whileShowingNotice(const QString &text, const std::function<void()> &work) override;
    QDateTime now() override;
};

// To be called before the application object is made. Chromium, behind the embedded web view, will
// not run as root with its sandbox, and its refusal ends the whole program at the first web page: for
// root (as the Debian set-up runs the program) the sandbox is left off, which is the one way it runs.
void allowWebViewAsRoot();

// The file-open dialog as the desktop platform shows it.
std::unique_ptr<QFileDialog> makeOpenFileDialog(QWidget *parent, const QString &title, const QString &folder,
                                                const QString &filter);
