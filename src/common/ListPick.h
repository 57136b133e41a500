#pragma once
// The "click" of an editable list: the user picking an item from its list with the mouse or the
// arrow keys. Qt also reports as activated a typed text that matches an item when the box is left;
// that is typing, not a pick, and is not passed on.
#include <functional>

class QComboBox;

void onListPick(QComboBox *list, const std::function<void(int index)> &pick);
