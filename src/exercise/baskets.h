#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

namespace lw {

class Document;
struct ExerciseRun;
struct HeaderDataTyp;

// How many baskets the page shows: the stored column count, within the cell table.
int BasketCount(const HeaderDataTyp& header);

// The area of basket column `column` of a cluster exercise, in pixels of a page of the
// given size; empty for a column the document does not have.
QRectF BasketArea(const HeaderDataTyp& header, QSize page, int column);

// The basket whose area holds a point given in fractions of the page; -1 for none.
int BasketAt(const HeaderDataTyp& header, QSize page, QPointF onPage);

// The open query of basket `column` that a card with this comparison text belongs to:
// the first in Document order, so cards with equal texts fill the basket one by one.
// -1 when the basket has no free place for the card.
int FreeBasketPlace(const Document& doc, const ExerciseRun& run, int column,
                    const QString& cardText);

} // namespace lw
