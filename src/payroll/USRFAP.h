#pragma once
// "Controle de FAP": each pastor's pastoral fund deposits and withdrawals, kept by hand apart
// from the books.
class QDialog;
class QWidget;

QDialog *makeUSRFAP(QWidget *parent);
