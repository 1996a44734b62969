#pragma once

// Walks a window by the keyboard alone, as a user without a mouse would.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

namespace lwtest {

// Types text as a keyboard does: one key event per character, also for a character
// beyond Latin-1 or beyond the basic plane, which QTest::keyClicks cannot send.
inline void TypeText(QWidget* field, const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
        const QString character = text.mid(i, n);
        QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, character, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, character, Qt::NoModifier);
        i += n;
    }
}

// Puts the focus into a one-line field and types text over what it held.
inline void ReplaceText(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    TypeText(edit, text);
}

// Presses Tab until the focus is on target; false when the focus went round the whole
// window without reaching it.
inline bool TabTo(QWidget* window, QWidget* target)
{
    for (int i = 0; i < 100; ++i) {
        if (QApplication::focusWidget() == target)
            return true;
        QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QTest::keyClick(from, Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
}

// The controls of the window that Tab should reach (shown, enabled, taking the focus by
// Tab) but does not, by object name or class. Of a group of radio buttons Tab reaches the
// chosen one; the arrow keys go on from there.
inline QStringList UnreachedByTab(QWidget* window)
{
    QList<QWidget*> visited;
    for (int i = 0; i < 200; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && !visited.contains(focus))
            visited.append(focus);
        QTest::keyClick(focus ? focus : window, Qt::Key_Tab);
    }
    QStringList missing;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!w->isVisibleTo(window) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) ||
            w->focusProxy())
            continue;
        if (auto* radio = qobject_cast<QRadioButton*>(w); radio && !radio->isChecked())
            continue;
        if (!visited.contains(w))
            missing.append(w->objectName().isEmpty()
                               ? QString::fromLatin1(w->metaObject()->className())
                               : w->objectName());
    }
    return missing;
}

// The control that the caption's access key leads to; null when no label of the window
// shows the caption or it leads nowhere.
inline QWidget* BuddyOf(QWidget* window, const QString& caption)
{
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        if (label->text() == caption)
            return label->buddy();
    }
    return nullptr;
}

} // namespace lwtest
