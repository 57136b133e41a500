#pragma once
#include <QApplication>

// The program's application object: a failure that escapes an event handler is shown in the
// central error report instead of ending the program.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override;
};
