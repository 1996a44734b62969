#pragma once

#include <QString>

namespace lw {

// A field text as one line, as the answer list prints it: a hyphen at a line end joins
// a word broken there (before a lower-case letter) and stays otherwise, line breaks
// become blanks, runs of blanks shrink, and the whole is trimmed.
QString SingleLineText(const QString& text);

} // namespace lw
