#pragma once

#include <QKeySequence>
#include <QString>

namespace lw {

// A shortcut in the German key names of the hints: "Umsch", "Strg", "Alt" in this order,
// "Entf" and "Enter" for their keys ("Umsch+Strg+O", "Alt+Enter", "F2").
QString GermanShortcut(const QKeySequence& keys);
// "Tastenkürzel: " and the shortcut; empty without one.
QString ShortcutHint(const QKeySequence& keys);

} // namespace lw
