#pragma once

// Qt's own dialogs and menus (file and print dialogs, the calendar, the text boxes' menu) speak
// Brazilian Portuguese whatever the machine's language. Returns false when Qt's translations are
// not installed; the texts are then Qt's English.
bool installQtTranslations();
