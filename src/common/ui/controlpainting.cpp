/*
 * PlaceCaption turns a caption, a font and an area into what to draw. It measures with the font's
 * real metrics, lets FitCaption shrink or cut the text when rules are given, then moves the
 * rectangle down by LayoutShift. The other helpers mix two colours and stroke 1-pixel outlines,
 * and each restores the painter's state afterwards.
 */
#include "controlpainting.h"

#include "common/rounding.h"
#include "common/ui/captionfit.h"

#include <algorithm>
#include <QPainter>
#include <QPen>
#include <QRect>

namespace lw {

int LayoutShift(TextLayout layout, int areaHeight, int textHeight)
{
    // Negative free height is clamped to 0, so a caption taller than its area stays at the top:
    // area 20 with text 30 gives shift 0 for every layout.
    const int free = std::max(0, areaHeight - textHeight);
    switch (layout) {
    case TextLayout::Top:
        return 0;
    case TextLayout::Center:
        // Integer halving rounds down: 15 free pixels give a shift of 7.
        return free / 2;
    case TextLayout::Bottom:
        return free;
    }
    return 0;
}

int CaptionFlags(Qt::Alignment alignment, bool wordWrap)
{
    // Vertical bits of alignment are dropped and AlignTop is forced, because the vertical place
    // comes from moving the rectangle, not from drawText.
    return int(alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextExpandTabs |
           (wordWrap ? Qt::TextWordWrap : 0);
}

PlacedCaption PlaceCaption(const QString& caption, const QFont& font, const QRect& area, int flags,
                           TextLayout layout, const CaptionFitRules* rules)
{
    // The measure wraps at the area's width, so a wrapped caption is measured with the same line
    // breaks it is drawn with.
    const CaptionMeasure measure = FontMeasure(font, flags, area.width());
    FittedCaption fitted{caption, PointSizeOf(font)};
    if (rules)
        fitted = FitCaption(caption, fitted.pointSize, area.size(), *rules, measure);
    QFont shown = font;
    shown.setPointSize(fitted.pointSize);
    // The height is measured from the fitted text and size, so the shift follows what is really
    // drawn.
    const int shift =
        LayoutShift(layout, area.height(), measure(fitted.text, fitted.pointSize).height());
    // Only the top edge moves, so the rectangle gets shorter by shift and keeps its bottom.
    return {fitted.text, shown, area.adjusted(0, shift, 0, 0)};
}

QColor MixColours(const QColor& a, const QColor& b, double share)
{
    const auto channel = [share](int x, int y) {
        // With share 0.5, x 255 and y 0 the value is 127.5, which rounds to 128. The clamp catches
        // shares outside 0 to 1.
        return std::clamp(roundHalfEven(share * x + (1.0 - share) * y), 0, 255);
    };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

void DrawFrame(QPainter& painter, const QRect& rect, const QColor& colour)
{
    if (rect.isEmpty())
        return;
    painter.save();
    // Width 0 gives a cosmetic pen, one device pixel wide at any scale.
    painter.setPen(QPen(colour, 0));
    painter.setBrush(Qt::NoBrush);
    // A stroked QRect covers one pixel more than its size on the right and bottom.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

void DrawFocusRectangle(QPainter& painter, const QRect& rect, const QColor& colour)
{
    if (rect.isEmpty())
        return;
    painter.save();
    painter.setPen(QPen(colour, 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace lw
