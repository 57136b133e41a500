#pragma once
// Typing into a pick-only list finds its item as the treasurer spells it: letters typed in a row
// (the blank included) make one text, matched against the start of each item with case and accents
// set aside, so "AGUA" and a dead key's bare "A" find "ÁGUA SEDE". A text that starts no item leaves
// nothing picked, never the item found by the letters before it, and never opens the list.
class QComboBox;

void findAsTyped(QComboBox *list);
