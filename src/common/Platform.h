#pragma once
// Everything that would block, leave the process or read the clock goes through here,
// so that tests can script it. Nothing else calls QMessageBox, QDialog::exec,
// QFileDialog, QDesktopServices, QProcess or exit.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QPrinter;
class QWidget;

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, YesNo, OkCancel, YesNoCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel };

struct MessageBoxRequest {
    QString text;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    MsgAnswer defaultButton = MsgAnswer::Ok;
    QString title; // empty: the application's title
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual MsgAnswer messageBox(const MessageBoxRequest &request) = 0;
    // Shows the dialog modally and returns its result code once it is closed.
    virtual int showModal(QDialog *dialog) = 0;
    // Returns the chosen file's path, or an empty text when the user cancelled.
    virtual QString openFileDialog(const QString &title, const QString &folder, const QString &filter) = 0;
    // Returns the path to save to, or an empty text when the user cancelled.
    virtual QString saveFileDialog(const QString &title, const QString &folder, const QString &filter) = 0;
    // Lets the user pick and set up the printer; false when cancelled.
    virtual bool choosePrinter(QPrinter &printer) = 0;
    virtual void openUrl(const QString &url) = 0;
    // Shows the web page at `url` inside `container` (a widget without a layout), in an embedded
    // browser that keeps its own dialogs and never accepts a certificate error. Callers pass only
    // https addresses.
    virtual void showWebPage(QWidget *container, const QString &url) = 0;
    // Starts a program directly (no shell); false when it could not be started.
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
    // Ends the program at once, without running any window's closing steps.
    virtual void exitProgram(int code) = 0;
    // Runs `work`, which takes seconds and touches no window, while a small window that cannot be
    // closed shows `text`, so that the program does not seem to hang; what `work` throws is thrown here.
    virtual void whileShowingNotice(const QString &text, const std::function<void()> &work) = 0;
    virtual QDateTime now() = 0;
};

Platform &platform();
// Replaces the platform (tests install the scripted one); returns the previous one.
Platform *setPlatform(Platform *replacement);

inline constexpr const char *ApplicationTitle = "DUNVARRICK SISTEMAS";

// The step the program takes whenever it ends of its own accord (the books recorded as closed): the
// start-up sets it; the desktop platform's exitProgram and the end of the event loop run it.
void setEndingStep(std::function<void()> step);
void runEndingStep();

// Shorthands over platform().messageBox().
MsgAnswer showMessage(const QString &text, MsgIcon icon = MsgIcon::None, const QString &title = QString());
MsgAnswer askYesNo(const QString &text, MsgIcon icon = MsgIcon::Question, const QString &title = QString(),
                   MsgAnswer defaultButton = MsgAnswer::Yes);
