#include "exercise/baskets.h"

#include "document/document.h"
#include "editors/clozepage.h"

#include <algorithm>
#include <cmath>

namespace lw {

int BasketCount(const HeaderDataTyp& header)
{
    return std::clamp(header.LueckenTabelleSpalten, 0, kZellenSpalten);
}

QRectF BasketArea(const HeaderDataTyp& header, QSize page, int column)
{
    const int columns = BasketCount(header);
    if (columns <= 0 || column < 0 || column >= columns || page.isEmpty())
        return {};
    // The layout places the cards with the same margins, so a card lies in its basket.
    const RandTyp m = LayoutMargins(header.EinrueckRand);
    const double w = page.width();
    const double h = page.height();
    const double width = std::round((1.0 - m.Rechts - m.Links) * w / columns);
    const double left = m.Links * w + column * width;
    const double top = m.Oben * h;
    const double bottom = (1.0 - m.Unten) * h + 1.0;
    return QRectF(QPointF(left, top), QPointF(left + width, bottom));
}

int BasketAt(const HeaderDataTyp& header, QSize page, QPointF onPage)
{
    const QPointF pixel(onPage.x() * page.width(), onPage.y() * page.height());
    for (int column = 0; column < BasketCount(header); ++column) {
        const QRectF area = BasketArea(header, page, column);
        // Half-open, so a point on the line between two baskets belongs to one of them.
        if (pixel.x() >= area.left() && pixel.x() < area.right() && pixel.y() >= area.top() &&
            pixel.y() < area.bottom())
            return column;
    }
    return -1;
}

} // namespace lw
