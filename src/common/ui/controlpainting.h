#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace lw {

// Vertical place of a caption in its area.
enum class TextLayout { Top, Center, Bottom };

// How far a caption of textHeight moves down in an area of areaHeight: half or all of
// the free height, never upwards.
int LayoutShift(TextLayout layout, int areaHeight, int textHeight);

struct CaptionFitRules;

// A caption ready to draw: the text and font it fitted with and the rectangle to draw
// it in with the flags it was placed by.
struct PlacedCaption {
    QString text;
    QFont font;
    QRect rect;
};

// The drawText flags of a caption placed from the top with a horizontal alignment
// (left, centred or right), tabs expanded, lines broken at blanks with wordWrap.
int CaptionFlags(Qt::Alignment alignment, bool wordWrap);

// Fits caption into area by rules (as it is when rules is null), then moves it down
// by layout. flags are the QPainter::drawText flags the caption is drawn with.
PlacedCaption PlaceCaption(const QString& caption, const QFont& font, const QRect& area, int flags,
                           TextLayout layout, const CaptionFitRules* rules);

// share of a and the rest of b, per channel, rounded halves to even.
QColor MixColours(const QColor& a, const QColor& b, double share);

// A 1-pixel outline on the outermost pixels of rect.
void DrawFrame(QPainter& painter, const QRect& rect, const QColor& colour);

// The dotted keyboard-focus outline on the outermost pixels of rect.
void DrawFocusRectangle(QPainter& painter, const QRect& rect, const QColor& colour);

} // namespace lw
