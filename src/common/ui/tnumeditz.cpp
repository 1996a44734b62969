/*
 * A whole-number edit. SetValue clamps to MinValue .. MaxValue before showing, and GetValue drops
 * blanks and rounds halves to even. So Rewrite, by default, turns a typed "12.5" into 12 and "-3"
 * into 0.
 */
#include "tnumeditz.h"

#include "common/rounding.h"

using namespace Qt::StringLiterals;

namespace lw {

TNumEditZ::TNumEditZ(QWidget* parent)
    : NumberEdit(u"-"_s, parent)
{
    setText(u"0"_s);
}

void TNumEditZ::SetValue(qint64 value)
{
    if (value < m_minValue)
        value = m_minValue;
    else if (value > m_maxValue)
        value = m_maxValue;
    setText(QString::number(value));
}

int TNumEditZ::GetValue() const
{
    QString digits = text();
    digits.removeIf([](QChar c) { return c.isSpace(); });
    // roundHalfEven holds the result within 32 bits rather than letting it wrap.
    return roundHalfEven(ReadNumber(digits).value_or(0.0));
}

void TNumEditZ::Rewrite()
{
    SetValue(GetValue());
}

} // namespace lw
