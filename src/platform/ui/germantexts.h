#pragma once

class QCoreApplication;

namespace lw {

// The program speaks German whatever the desktop's language: the texts of Qt's own
// windows and buttons ("Ja", "Nein", "Abbrechen", the file, colour, font and print
// dialogs, the context menus of text fields) come from Qt's German translations, and
// the locale is German, so dates and the number fields that follow it read German.
// Key figures and protocols format their numbers themselves and keep their ".".
// False when the translations are not installed; those texts then stay English.
bool UseGermanTexts(QCoreApplication& app);

} // namespace lw
