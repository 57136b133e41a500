#pragma once
// The platform in its scripted form: answers come from queues, every request is recorded.
#include "common/Platform.h"

#include <QList>
#include <QQueue>

class ScriptedPlatform : public Platform {
public:
    struct ShownBox {
        MessageBoxRequest request;
        MsgAnswer answer;
        QString title() const { return request.title.isEmpty() ? QString(ApplicationTitle) : request.title; }
    };
    struct StartedProgram {
        QString program;
        QStringList arguments;
    };

    // Queued answers are used in order; with none queued a box takes its default button.
    QQueue<MsgAnswer> answers;
    QList<ShownBox> boxes;
    // Each modal window shown takes the next handler (run with the window open) or, with none queued,
    // is closed at once. Shown windows are recorded by object name.
    QQueue<std::function<void(QDialog *)>> modalHandlers;
    QStringList modalWindows;
    QQueue<QString> fileDialogAnswers;
    struct FileDialogRequest {
        QString title, folder, filter;
    };
    QList<FileDialogRequest> fileDialogs;
    QQueue<QString> saveDialogAnswers;
    QList<FileDialogRequest> saveDialogs;
    // Printing: answered by the next queued value, cancelled when none is queued.
    QQueue<bool> printerAnswers;
    int printerRequests = 0;
    QStringList openedUrls;
    QStringList shownWebPages; // no page is loaded
    QList<StartedProgram> startedPrograms;
    bool programsStart = true; // what startProgram answers
    QList<int> exitCodes;
    QStringList notices; // the work runs at once
    QDateTime fixedNow = QDateTime(QDate(2026, 12, 15), QTime(9, 30, 0));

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

    QStringList boxTexts() const;
    bool exited() const { return !exitCodes.isEmpty(); }
};
