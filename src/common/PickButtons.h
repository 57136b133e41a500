#pragma once
// The buttons of a form that posts new rows and changes or deletes the row picked from its list:
// while a row is picked only the change and the delete act on it, otherwise only the posting.
class QWidget;

void showPickState(QWidget *post, QWidget *change, QWidget *remove, bool picked);
