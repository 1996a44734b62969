/*
 * Spells a key sequence with German modifier and key names and prefixes it for hint texts; an
 * empty sequence gives an empty string in both functions.
 */
#include "editors/shortcuthint.h"

using namespace Qt::StringLiterals;

namespace lw {

QString GermanShortcut(const QKeySequence& keys)
{
    if (keys.isEmpty())
        return {};
    // Only the first combination counts; further chords of the sequence are not shown.
    const QKeyCombination combination = keys[0];
    const Qt::KeyboardModifiers mods = combination.keyboardModifiers();
    QString text;
    if (mods & Qt::ShiftModifier)
        text += u"Umsch+"_s;
    if (mods & Qt::ControlModifier)
        text += u"Strg+"_s;
    if (mods & Qt::AltModifier)
        text += u"Alt+"_s;
    switch (combination.key()) {
    case Qt::Key_Delete:
        return text + u"Entf"_s;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return text + u"Enter"_s;
    default:
        // Other keys keep Qt's portable names, such as "O" or "F2".
        return text + QKeySequence(combination.key()).toString(QKeySequence::PortableText);
    }
}

QString ShortcutHint(const QKeySequence& keys)
{
    const QString shortcut = GermanShortcut(keys);
    return shortcut.isEmpty() ? QString() : u"Tastenkürzel: "_s + shortcut;
}

} // namespace lw
