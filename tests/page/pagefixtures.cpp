/*
 * Builds the documents that page tests draw and inspects what gets drawn. A document comes either
 * from a plain colour or from a sky, meadow and house picture carrying objects of several types,
 * all covered. composePage renders a document through PageComposer at its base picture's size.
 * drawnBox turns an object's fractional frame into pixels for a given page size, and the scanning
 * helpers count or bound the pixels near a colour within a rectangle clipped to the image.
 */
#include "page/pagefixtures.h"

#include "page/pagecomposer.h"

#include <cstdlib>
#include <QPainter>

namespace pagefixtures {

namespace {

QImage basePicture()
{
    // A house in a meadow under a sky: large calm areas with clear edges.
    QImage picture(800, 500, QImage::Format_RGB32);
    QPainter p(&picture);
    // Later fills cover earlier ones: sky down to y 330, meadow below it, then the house wall,
    // with the door and window painted over it.
    p.fillRect(0, 0, 800, 330, QColor(0x9C, 0xC8, 0xF0));
    p.fillRect(0, 330, 800, 170, QColor(0x6C, 0xB0, 0x50));
    p.fillRect(300, 200, 200, 170, QColor(0xC8, 0x8C, 0x5A));
    p.setBrush(QColor(0xA0, 0x30, 0x30));
    // With no pen, the roof and sun are drawn as fill only, with no outline.
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygon({QPoint(280, 200), QPoint(400, 110), QPoint(520, 200)}));
    p.fillRect(370, 280, 60, 90, QColor(0x60, 0x40, 0x20));
    p.fillRect(320, 230, 40, 35, QColor(0xE8, 0xF4, 0xFF));
    p.setBrush(QColor(0xFF, 0xD8, 0x40));
    p.drawEllipse(QPoint(680, 90), 45, 45);
    return picture;
}

} // namespace

lw::Colour winColour(QColor c)
{
    // Packs red into the lowest byte, then green, then blue, the Windows COLORREF layout;
    // QColor(0xC0, 0, 0) gives 0x0000C0.
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

QImage composePage(lw::Document& doc, const lw::ViewState& state)
{
    lw::PageComposer composer;
    // The page size passed is the base picture's size.
    composer.Redraw(doc, state, doc.Basisbild.size());
    return composer.pageImage();
}

QRect drawnBox(const lw::ObjDataTyp& obj, QSize page)
{
    const int left = qRound(obj.Rahmen.Links * page.width());
    const int top = qRound(obj.Rahmen.Oben * page.height());
    const int right = qRound(obj.Rahmen.Rechts * page.width());
    const int bottom = qRound(obj.Rahmen.Unten * page.height());
    // Each edge is rounded on its own. For example, Links 0.1 and Rechts 0.35 on an 800-pixel page
    // give 80 to 280, a width of 200.
    return {left, top, right - left, bottom - top};
}

lw::Document plainDocument(QSize baseSize, QColor base)
{
    lw::Document doc;
    QImage picture(baseSize, QImage::Format_RGB32);
    picture.fill(base);
    doc.SetBasisbild(picture);
    return doc;
}

lw::ObjDataTyp object(int typ, const QString& text, QPointF pos, int kausr)
{
    lw::ObjDataTyp o;
    o.Typ = typ;
    // Point types go on level 2 with full HDeck 100, and other types on level 1 with 0. Both
    // coordinate pairs start at pos, and the object starts uncovered.
    o.Ebene = lw::IsPoint(typ) ? 2 : 1;
    o.Text = text;
    o.Kx = o.Sx = pos.x();
    o.Ky = o.Sy = pos.y();
    o.KAusr = kausr;
    o.Zustand = lw::kZustandAufgedeckt;
    o.HDeck = lw::IsPoint(typ) ? 100 : 0;
    return o;
}

QImage solidPicture(QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

lw::Document sampleDocument()
{
    lw::Document doc;
    doc.SetBasisbild(basePicture());
    auto add = [&doc](lw::ObjDataTyp o) { doc.Objektliste.append(std::move(o)); };

    lw::ObjDataTyp roof = object(0, QStringLiteral("Dach"), {0.62, 0.12}, 0);
    roof.Sx = 0.5;
    roof.Sy = 0.3;
    roof.Sline = 1;
    roof.Nummer = 1;
    add(roof);

    lw::ObjDataTyp door = object(0, QStringLiteral("Haustür"), {0.18, 0.8}, 0);
    door.Sx = 0.48;
    door.Sy = 0.66;
    door.Sline = 1;
    door.Nummer = 2;
    add(door);

    lw::ObjDataTyp sun = object(0, QStringLiteral("Sonne"), {0.85, 0.45}, 0);
    sun.Sx = 0.85;
    sun.Sy = 0.25;
    sun.Sline = 1;
    sun.LinieFarbe = winColour(QColor(0xC0, 0, 0));
    sun.LinieDicke = 3;
    sun.Fsize = 3;
    sun.Nummer = 3;
    add(sun);

    // The text holds a CRLF line break.
    lw::ObjDataTyp window = object(0, QStringLiteral("Fenster\r\nmit Rahmen"), {0.12, 0.3}, 5);
    window.Stil = 2;
    window.Nummer = 0;
    add(window);

    lw::ObjDataTyp title = object(1, QStringLiteral("Mein Haus"), {0.5, 0.06}, 5);
    title.Fsize = 4;
    title.Stil = 1;
    title.TAusr = 1;
    title.HDeck = 60;
    title.HFarbe = winColour(QColor(0xFF, 0xF0, 0x80));
    title.Farbe = winColour(QColor(0x20, 0x20, 0x80));
    add(title);

    const QColor pointColours[] = {QColor(0x00, 0x5F, 0xFD), QColor(0xA4, 0x35, 0x2F),
                                   QColor(0x29, 0x98, 0x4A)};
    const double pointX[] = {0.3, 0.37, 0.44};
    for (int i = 0; i < 3; ++i) {
        // The three points have types 2, 4 and 5, and only type 5 gets a second caption.
        const int typ = i == 0 ? 2 : i == 1 ? 4 : 5;
        lw::ObjDataTyp point = object(typ, QString(), {pointX[i], 0.92}, 5);
        point.PktCap = lw::DefaultPointCaption(typ);
        point.HFarbe = winColour(pointColours[i]);
        point.Farbe = 0xFFFFFF;
        if (typ == 5)
            point.PktCap2 = QStringLiteral("2");
        add(point);
    }

    lw::ObjDataTyp picture = object(7, QString(), {0.72, 0.74}, 5);
    QImage checker(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < 30; ++y) {
        // The 10-pixel squares alternate. Where x / 10 + y / 10 is odd, as at (15, 3), the pixel
        // is blue; otherwise it is fully transparent, as at (0, 0).
        for (int x = 0; x < 40; ++x)
            checker.setPixelColor(x, y,
                                  ((x / 10 + y / 10) % 2) ? QColor(0x20, 0x40, 0xC0)
                                                          : QColor(0xFF, 0xFF, 0xFF, 0));
    }
    picture.Bild = checker;
    picture.Fsize = 10;
    picture.BildDeck = 80;
    add(picture);

    lw::ObjDataTyp queryPicture = object(6, QStringLiteral("Baum"), {0.6, 0.86}, 5);
    queryPicture.Bild = solidPicture({30, 40}, QColor(0x30, 0x90, 0x30));
    queryPicture.Fsize = 4;
    queryPicture.Nummer = 4;
    add(queryPicture);

    // All objects end covered, replacing the uncovered state that object() set.
    for (lw::ObjDataTyp& o : doc.Objektliste)
        o.Zustand = lw::kZustandVerdeckt;
    return doc;
}

bool isNear(QRgb pixel, QColor colour, int tolerance)
{
    // Alpha is ignored; each colour channel must lie within the tolerance.
    return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
           std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

int countNear(const QImage& image, const QRect& area, QColor colour, int tolerance)
{
    int count = 0;
    // Clipping to the image skips the parts of the area outside it, so an area wholly outside
    // counts 0.
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            count += isNear(image.pixel(x, y), colour, tolerance) ? 1 : 0;
    }
    return count;
}

QRect boundsWhere(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& match)
{
    QRect found;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (match(image.pixel(x, y)))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

QRect boundsOfColour(const QImage& image, const QRect& area, QColor colour, int tolerance)
{
    return boundsWhere(image, area, [&](QRgb p) { return isNear(p, colour, tolerance); });
}

QRect inkBounds(const QImage& image, const QRect& area)
{
    // Ink is any pixel that differs from white by more than 40 in some channel.
    return boundsWhere(image, area, [](QRgb p) { return !isNear(p, Qt::white, 40); });
}

} // namespace pagefixtures
