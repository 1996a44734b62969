#include "tnumeditq.h"

#include <algorithm>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace lw {

TNumEditQ::TNumEditQ(QWidget* parent)
    : NumberEdit(u",-."_s, parent)
{
    SetValue(0);
}

void TNumEditQ::SetNkst(int decimals)
{
    const double value = GetValue();
    m_nkst = std::max(0, decimals);
    SetValue(value);
}

void TNumEditQ::SetValue(double value)
{
    QLocale locale;
    // Group separators would turn the German "1.234,5" into a second decimal point.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Negative zero would show as "-0,0".
    setText(locale.toString(value == 0 ? 0.0 : value, 'f', m_nkst));
}

double TNumEditQ::GetValue() const
{
    return ReadNumber(text()).value_or(0.0);
}

void TNumEditQ::Rewrite()
{
    SetValue(GetValue());
}

} // namespace lw
