/*
 * Enables posting only when no row is picked, and changing and deleting only when one is.
 */
#include "common/PickButtons.h"

#include <QWidget>

void showPickState(QWidget *post, QWidget *change, QWidget *remove, bool picked)
{
    post->setEnabled(!picked);
    change->setEnabled(picked);
    remove->setEnabled(picked);
}
