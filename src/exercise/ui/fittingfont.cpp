/*
 * Tries point sizes from the largest downward and returns the first at which the wrapped text's
 * bounding box fits the area.
 */
#include "fittingfont.h"

#include <QFontMetrics>

namespace lw {

QFont FontThatFits(QFont font, int largest, int smallest, const QString& text, const QRect& area,
                   int flags)
{
    // The loop stops above smallest: with 28 and 6 it tries 28 down to 7, then returns 6 without
    // measuring it.
    for (int pt = largest; pt > smallest; --pt) {
        font.setPointSize(pt);
        const QRect need = QFontMetrics(font).boundingRect(area, flags, text);
        if (need.width() <= area.width() && need.height() <= area.height())
            return font;
    }
    font.setPointSize(smallest);
    return font;
}

} // namespace lw
