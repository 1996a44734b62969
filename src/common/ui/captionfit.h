#pragma once

#include <functional>
#include <QSize>
#include <QString>

class QFont;

namespace lw {

// How big a caption comes out at a point size, laid out the way the control draws it.
using CaptionMeasure = std::function<QSize(const QString& text, int pointSize)>;

// Which of the fitting steps a control takes after shrinking its font.
struct CaptionFitRules {
    int minPointSize = 7;
    bool fitHeight = true;      // false: only the width counts
    bool hyphenBreaks = false;  // retry with every "-" as "- ", so hyphenated words can break
    bool cutWords = false;      // cut whole words from the end and append " ..."
    bool cutCharacters = false; // when not even one word fits, cut single characters
};

// The rules of the hover panel, the shadow label and the bitmap button.
CaptionFitRules PanelFitRules(int minFontSize);
CaptionFitRules LabelFitRules();
CaptionFitRules ButtonFitRules();

struct FittedCaption {
    QString text;
    int pointSize = 0;

    bool operator==(const FittedCaption&) const = default;
};

// The text and point size a caption is drawn with so that it fits area: the font
// shrinks one point at a time down to the rules' minimum, then the further steps of
// the rules apply in turn. A caption that fits from the start comes back unchanged.
FittedCaption FitCaption(const QString& caption, int pointSize, QSize area,
                         const CaptionFitRules& rules, const CaptionMeasure& measure);

// Measures with the font's real metrics; flags are Qt::TextFlag and alignment flags as
// given to QPainter::drawText, and with Qt::TextWordWrap lines break at wrapWidth.
CaptionMeasure FontMeasure(const QFont& font, int flags, int wrapWidth = 0);

// The font's size in points, also for a font that was given in pixels.
int PointSizeOf(const QFont& font);

} // namespace lw
