#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRect>

namespace lw {

// Puts filled areas into the view picture in a board colour. Opaque colours are drawn
// straight in; translucent ones go through a scratch layer and are combined by the
// darker value of each channel, so that dark text under a highlighter stays dark and
// two strokes of one colour do not darken where they overlap. The scratch layer holds
// only the operation's box (plus a margin), so a long stroke costs the same per segment
// from its first to its last.
class StrokePainter {
public:
    // Fills the path; returns the rectangle of the view that changed.
    QRect Fill(QImage& view, const QPainterPath& path, int colourNumber);
    // Inverts the pixels under the one-pixel outline of the path; a second call with
    // the same path restores them.
    QRect Invert(QImage& view, const QPainterPath& path);

private:
    QImage m_scratch;
};

// The margin around each translucent operation that is combined into the view.
inline constexpr int kTransparenzRand = 15;

} // namespace lw
