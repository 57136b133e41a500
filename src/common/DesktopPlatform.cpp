/*
 * Implements the Platform calls with Qt: message boxes with Portuguese button captions, file and
 * print dialogs, the desktop browser, an embedded web view, detached processes and the clock.
 * whileShowingNotice shows a modal notice window while a worker thread runs the given work and a
 * local event loop keeps the interface drawn, then hands any failure back to the caller.
 * exitProgram runs the ending step and then leaves without the usual shutdown.
 */
#include "common/DesktopPlatform.h"
#include "common/ErrorReport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cstdlib>
#include <exception>
#include <thread>
#include <unistd.h>

namespace {
QMessageBox::Icon toQt(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
    }
    // MsgIcon::None, and any value the switch does not name, gives no icon.
    return QMessageBox::NoIcon;
}

// A window that says what the program is doing and stays until it is done: closing it would not stop
// the work, and closing the last window would end the loop that waits for it.
class NoticeWindow : public QWidget {
public:
    // Parented to the active window and application-modal, so no other window takes input while it
    // stands; the customize hint with only the title hint leaves out the usual title-bar buttons.
    explicit NoticeWindow(const QString &text)
        : QWidget(QApplication::activeWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    {
        setObjectName(QStringLiteral("frmAguarde"));
        setWindowTitle(QString::fromUtf8(ApplicationTitle));
        setWindowModality(Qt::ApplicationModal);
        auto *layout = new QVBoxLayout(this);
        auto *label = new QLabel(text, this);
        label->setWordWrap(true);
        label->setFixedWidth(400);
        layout->addWidget(label);
        auto *busy = new QProgressBar(this);
        busy->setRange(0, 0); // moving, with no end known
        busy->setTextVisible(false);
        layout->addWidget(busy);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

protected:
    // Every close request is refused; the window goes only when whileShowingNotice returns and
    // destroys it.
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

QMessageBox::StandardButton toQt(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Yes: return QMessageBox::Yes;
    case MsgAnswer::No: return QMessageBox::No;
    case MsgAnswer::Cancel: return QMessageBox::Cancel;
    case MsgAnswer::Ok: break;
    }
    // Ok, and any value the switch does not name, becomes the Ok button.
    return QMessageBox::Ok;
}
}

MsgAnswer DesktopPlatform::messageBox(const MessageBoxRequest &request)
{
    // An empty title falls back to the application title; the box is parented to the active
    // window.
    QMessageBox box(toQt(request.icon), request.title.isEmpty() ? QString(ApplicationTitle) : request.title,
                    request.text, QMessageBox::NoButton, QApplication::activeWindow());
    switch (request.buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    box.setDefaultButton(toQt(request.defaultButton));
    // Captions are replaced only on buttons the box has, since button() returns null for the
    // others.
    for (auto [button, caption] : {std::pair{QMessageBox::Yes, "Sim"}, std::pair{QMessageBox::No, "Não"},
                                   std::pair{QMessageBox::Cancel, "Cancelar"}})
        if (QAbstractButton *b = box.button(button))
            b->setText(QString::fromUtf8(caption));
    // Any other result, Ok or a box closed without a Cancel button, falls to the line below.
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: break;
    }
    // Closing a Yes/No box by its close box counts as No.
    return request.buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
}

int DesktopPlatform::showModal(QDialog *dialog)
{
    return dialog->exec();
}

std::unique_ptr<QFileDialog> makeOpenFileDialog(QWidget *parent, const QString &title, const QString &folder,
                                                const QString &filter)
{
    auto dialog = std::make_unique<QFileDialog>(parent, title, folder, filter);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // The filters' own names carry their patterns ("Arqs. MDB(*.mdb)"): Qt does not repeat them.
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    return dialog;
}

QString DesktopPlatform::openFileDialog(const QString &title, const QString &folder, const QString &filter)
{
    const auto dialog = makeOpenFileDialog(QApplication::activeWindow(), title, folder, filter);
    // A cancelled dialog or one with nothing selected gives an empty path.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return dialog->selectedFiles().constFirst();
}

QString DesktopPlatform::saveFileDialog(const QString &title, const QString &folder, const QString &filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, folder, filter);
}

bool DesktopPlatform::choosePrinter(QPrinter &printer)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

void DesktopPlatform::openUrl(const QString &url)
{
    QDesktopServices::openUrl(QUrl(url));
}

void DesktopPlatform::showWebPage(QWidget *container, const QString &url)
{
    auto *view = new QWebEngineView(container);
    // Every certificate error is refused, so a page with a bad certificate does not load.
    QObject::connect(view->page(), &QWebEnginePage::certificateError,
                     [](const QWebEngineCertificateError &error) {
                         // The error arrives const, and rejectCertificate needs a copy it can
                         // change.
                         QWebEngineCertificateError refused = error;
                         refused.rejectCertificate();
                     });
    // A page that cannot be shown must not pass in silence.
    QObject::connect(view->page(), &QWebEnginePage::renderProcessTerminated, view,
                     [container](QWebEnginePage::RenderProcessTerminationStatus status, int code) {
                         if (status == QWebEnginePage::NormalTerminationStatus)
                             return;
                         // The report carries the window's label, the container's name followed by
                         // "_ExibePagina" as procedure, and the termination code as number.
                         ReportaErro(formLabel(container->window()->objectName()),
                                     container->objectName() + QStringLiteral("_ExibePagina"), code,
                                     QStringLiteral("O navegador da página parou e a página não pôde ser mostrada."),
                                     0);
                     });
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    view->load(QUrl(url));
}

void allowWebViewAsRoot()
{
    // A value already set in the environment is left as it is, and only the root user gets the
    // sandbox turned off.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

bool DesktopPlatform::startProgram(const QString &program, const QStringList &arguments)
{
    // Returns at once with whether the process could be started; the program is not waited for.
    return QProcess::startDetached(program, arguments);
}

void DesktopPlatform::exitProgram(int code)
{
    runEndingStep();
    // std::_Exit skips static destructors and atexit handlers, so runEndingStep is the last work
    // done.
    std::_Exit(code);
}

void DesktopPlatform::whileShowingNotice(const QString &text, const std::function<void()> &work)
{
    NoticeWindow notice(text);
    notice.show();
    // The work runs apart, so that the window is drawn and moves while it runs.
    QEventLoop loop;
    std::exception_ptr failure;
    // Capturing by reference holds because worker.join() runs before these locals go out of scope;
    // work runs off the GUI thread, so it must not touch widgets.
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            // An exception cannot leave the thread, so it is held here and rethrown on the calling
            // thread after join.
            failure = std::current_exception();
        }
        // The quit is queued to the loop's thread: if the work ends before exec starts, the posted
        // call waits and still ends the loop.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

QDateTime DesktopPlatform::now()
{
    return QDateTime::currentDateTime();
}
