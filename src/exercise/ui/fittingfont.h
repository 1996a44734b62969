#pragma once

#include <QFont>
#include <QRect>
#include <QString>

namespace lw {

// The font at the largest point size from `largest` down to `smallest` at which the
// text, laid out with the alignment and wrap flags, fits the area; `smallest` when none
// does.
QFont FontThatFits(QFont font, int largest, int smallest, const QString& text, const QRect& area,
                   int flags);

} // namespace lw
