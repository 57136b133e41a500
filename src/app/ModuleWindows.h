#pragma once
#include <QString>

class QDialog;
class QWidget;

// The window of a module button, made anew at each opening; nullptr while the module has no window.
QDialog *createModuleWindow(const QString &button, QWidget *parent);
