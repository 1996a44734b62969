#pragma once

#include <QString>

namespace lw {

// What replaces a selection that becomes a gap: the selection trimmed between "<<" and
// ">>", a blank kept before and after where it had white space at that end, and a
// closing punctuation mark (one of "!,.:;?") moved out behind the gap. An empty
// selection gives an empty gap.
QString MakeGap(const QString& selection);

} // namespace lw
