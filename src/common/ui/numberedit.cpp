/*
 * Implements the shared behaviour of the number edits. Key presses whose text holds a character
 * other than a digit, a control character or an allowed sign are swallowed. Finishing the edit or
 * losing focus calls the subclass's Rewrite.
 */
#include "numberedit.h"

#include <cmath>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>

namespace lw {

NumberEdit::NumberEdit(const QString& allowed, QWidget* parent)
    : QLineEdit(parent)
    , m_allowed(allowed)
{
    // 81 pixels wide, the same as sizeHint, at the line edit's natural height.
    resize(81, QLineEdit::sizeHint().height());
    connect(this, &QLineEdit::editingFinished, this, &NumberEdit::Rewrite);
}

QSize NumberEdit::sizeHint() const
{
    return {81, QLineEdit::sizeHint().height()};
}

std::optional<double> NumberEdit::ReadNumber(QString text)
{
    // Both separators become ".", so "1,5" and "1.5" both read as 1.5 in the C locale.
    text.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool NumberEdit::keeps(const QString& typed) const
{
    for (const QChar c : typed) {
        // Control characters pass so that keys such as Backspace and Return still reach the edit.
        const bool control = c.unicode() < 0x20 || c.unicode() == 0x7f;
        const bool digit = c >= u'0' && c <= u'9';
        if (!control && !digit && !m_allowed.contains(c))
            return false;
    }
    return true;
}

void NumberEdit::keyPressEvent(QKeyEvent* event)
{
    if (!keeps(event->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A context menu of the edit itself is no leaving.
    if (event->reason() != Qt::PopupFocusReason)
        Rewrite();
}

} // namespace lw
