#include "exercise/baskets.h"

#include "document/document.h"
#include "exercise/exerciserun.h"

#include <cmath>

namespace lw {

QRectF BasketArea(const HeaderDataTyp& header, QSize page, int column)
{
    const int columns = header.LueckenTabelleSpalten;
    if (columns <= 0 || column < 0 || column >= columns || page.isEmpty())
        return {};
    const RandTyp& m = header.EinrueckRand;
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
    for (int column = 0; column < header.LueckenTabelleSpalten; ++column) {
        const QRectF area = BasketArea(header, page, column);
        // Half-open, so a point on the line between two baskets belongs to one of them.
        if (pixel.x() >= area.left() && pixel.x() < area.right() && pixel.y() >= area.top() &&
            pixel.y() < area.bottom())
            return column;
    }
    return -1;
}

int FreeBasketPlace(const Document& doc, const ExerciseRun& run, int column,
                    const QString& cardText)
{
    const QList<ObjDataTyp>& objects = doc.Objektliste;
    for (int i = 0; i < objects.size(); ++i) {
        const ObjDataTyp& o = objects[i];
        // A place is free while its own query is open; a solved one shows its card.
        if ((o.Typ != kTypKorbText && o.Typ != kTypKorbBild) || o.KorbSpalte != column ||
            o.Zustand != ExerciseState::Open || o.Text.trimmed().isEmpty())
            continue;
        if (CardText(run, o.Text, i) == cardText)
            return i;
    }
    return -1;
}

} // namespace lw
