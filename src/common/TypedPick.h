#pragma once
// Typing into a pick-only list finds its item as the treasurer spells it: letters typed in a row
// (the blank included) make one text, matched against the start of each item with case and accents
// set aside, so "AGUA" and a dead key's bare "A" find "ÁGUA SEDE". A text that starts no item leaves
// nothing picked, never the item found by the letters before it, and never opens the list. The item
// found is reported as picked (`activated`) once the text is whole: when the keys pause, or the list
// is left, clicked or given Enter.
// The open list finds alike: the item found is marked and scrolled into view, and a text that starts
// no item marks none, so that Enter there picks nothing.
// An editable list's own box takes what is typed as the window wants it; only its open list finds.
class QComboBox;

void findAsTyped(QComboBox *list);
