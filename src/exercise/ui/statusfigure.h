#pragma once

#include <QString>

class QLabel;

namespace lw {

// A figure of a status strip: bold plain text named name. It keeps the width of widest,
// the longest text it normally shows, so the strip does not jitter while it changes.
QLabel* StatusFigure(const QString& name, const QString& widest);

} // namespace lw
