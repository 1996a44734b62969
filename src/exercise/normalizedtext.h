#pragma once

#include <QString>

namespace lw {

// The form of an object's text that answers are compared in and protocol lines quote:
// a word the layout split by hyphenation is whole again (a hyphen before a capital, a
// digit or a sign stays), line breaks and runs of blanks are single blanks, the ends are
// trimmed. Comparisons of these forms stay exact - case, accents and inner blanks count.
QString NormalizedText(const QString& text);

} // namespace lw
