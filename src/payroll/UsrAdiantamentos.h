#pragma once
// "Adiantamentos a terceiros": the advances given to and returned by third parties, with the
// register of their names, kept apart from the books.
class QDialog;
class QWidget;

QDialog *makeUsrAdiantamentos(QWidget *parent);
