#pragma once

#include "document/document.h"
#include "page/viewstate.h"

#include <functional>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>

// Documents and pixel probes for the tests of the learning view's drawing.
namespace pagefixtures {

// A document whose base picture is one colour, so every drawn object stands out.
lw::Document plainDocument(QSize baseSize, QColor base = Qt::white);

// An object of the given kind as the object editor makes it: text position and
// anchor at pos, visible layer, black text, uncovered.
lw::ObjDataTyp object(int typ, const QString& text, QPointF pos, int kausr = 1);

// A picture of one colour (alpha kept).
QImage solidPicture(QSize size, QColor colour);

// A free document with a drawn base picture, covered and numbered query labels with
// anchor lines, a static label, three kinds of points, a static picture and a query
// picture: the page the golden images show.
lw::Document sampleDocument();

// The page of doc as the learning view composes it in a view the size of the base
// picture, so that page pixels are base picture pixels.
QImage composePage(lw::Document& doc, const lw::ViewState& state = {});
// An object's last drawn box (Rahmen) in pixels of a page of the given size.
QRect drawnBox(const lw::ObjDataTyp& obj, QSize page);
// Windows colour value 0x00BBGGRR of a colour.
lw::Colour winColour(QColor colour);

// Colour probes; tolerance is per channel.
bool isNear(QRgb pixel, QColor colour, int tolerance);
int countNear(const QImage& image, const QRect& area, QColor colour, int tolerance);
// The smallest rectangle holding every pixel of area that matches; empty when none.
QRect boundsWhere(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& match);
QRect boundsOfColour(const QImage& image, const QRect& area, QColor colour, int tolerance);
// Pixels that are not (nearly) white.
QRect inkBounds(const QImage& image, const QRect& area);

} // namespace pagefixtures
