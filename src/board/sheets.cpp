/*
 * Draws the rulings of board sheets into images. MakeSheet fills a new ARGB image with the
 * background and passes it to DrawRuling. DrawRuling clamps the count to the ruling's range and
 * calls one drawing function per ruling. All lines are one pixel wide and go through RulingPen,
 * which fills one-pixel rectangles in the line colour. RulingCountRange supplies the limits both
 * for drawing and for ParseSheetKind, which reads a kind text into a SheetRequest. NewSheetSize
 * fits a sheet to a fixed page ratio.
 */
#include "board/sheets.h"

#include "common/rounding.h"

#include <algorithm>
#include <QPainter>

namespace lw {

namespace {

class RulingPen {
public:
    // The painter stays open on the sheet for the pen's whole lifetime.
    RulingPen(QImage& sheet, QRgb colour)
        : m_painter(&sheet)
        , m_colour(QColor::fromRgb(colour))
        , m_size(sheet.size())
    {}
    // From x1 to x2 (both included) at y; parts outside the sheet are cut off.
    void horizontal(int y, int x1, int x2)
    {
        // A QRect built from two points includes both, so this fills a row of |x2 − x1| + 1
        // pixels.
        m_painter.fillRect(QRect(QPoint(std::min(x1, x2), y), QPoint(std::max(x1, x2), y)),
                           m_colour);
    }
    void vertical(int x, int y1, int y2)
    {
        m_painter.fillRect(QRect(QPoint(x, std::min(y1, y2)), QPoint(x, std::max(y1, y2))),
                           m_colour);
    }
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }

private:
    QPainter m_painter;
    QColor m_colour;
    QSize m_size;
};

// The spacing of lines and squares: never below one pixel, so that every loop below
// runs at most once per pixel row or column.
int spacing(int length, int n)
{
    // Height 600 with 25 lines gives 24; 1000 lines on 600 pixels would give 0 and is raised to 1.
    // A count of 0 divides by 1.
    return std::max(1, length / std::max(1, n));
}

void lines(RulingPen& pen, int n)
{
    const int d = spacing(pen.height(), n);
    // Lines fall at d−1, 2d−1, and so on, never on the top edge. Height 600 with d 24 gives rows
    // 23, 47, …, 599, which is 25 lines.
    for (int i = 1; i <= pen.height() / d; ++i)
        pen.horizontal(d * i - 1, 0, pen.width() - 1);
}

void squares(RulingPen& pen, int n)
{
    // Both directions use the height's spacing, so the squares stay square. The loops start at 0,
    // so the top and left edges are ruled. Width 800 with d 12 gives 67 verticals.
    const int d = spacing(pen.height(), n);
    for (int i = 0; i <= pen.height() / d; ++i)
        pen.horizontal(d * i, 0, pen.width() - 1);
    for (int i = 0; i <= pen.width() / d; ++i)
        pen.vertical(d * i, 0, pen.height() - 1);
}

void staves(RulingPen& pen, int n)
{
    // Each staff owns 9 units of u, and its five lines lie at 5f .. 9f below the staff's start.
    // The truncated f keeps line gaps in whole pixels. Height 600 with 5 staves: u = f = 12, so
    // staff 0 has lines at 60 .. 108, staff 1 at 168 .. 216, and staff 4 ends at 540.
    const double u = double(pen.height()) / (9.0 * n + 5.0);
    const int f = int(u);
    for (int r = 0; r < n; ++r) {
        for (int i = 0; i <= 4; ++i)
            pen.horizontal(roundHalfEven(9.0 * r * u) + (i + 5) * f, 0, pen.width() - 1);
    }
}

void table(RulingPen& pen, const SheetRequest& request)
{
    const int w = pen.width();
    const int h = pen.height();
    // Left and top margins are measured on w and h; right and bottom are measured from the far
    // edge on w−1 and h−1. Width 800 at 5 %: left 40, right round(0.95 × 799) = 759.
    const int left = roundHalfEven(request.left * w / 100.0);
    const int top = roundHalfEven(request.top * h / 100.0);
    const int right = roundHalfEven((1.0 - request.right / 100.0) * (w - 1));
    const int bottom = roundHalfEven((1.0 - request.bottom / 100.0) * (h - 1));
    const int rows = std::max(1, request.count);
    const int columns = std::max(1, request.columns);
    for (int k = 0; k <= rows; ++k)
        pen.horizontal(top + roundHalfEven(double(k) * (bottom - top) / rows), left, right);
    for (int k = 0; k <= columns; ++k)
        pen.vertical(left + roundHalfEven(double(k) * (right - left) / columns), top, bottom);
}

void handwriting(RulingPen& pen, int n, int klasse)
{
    const int left = roundHalfEven(pen.width() * 5 / 100.0);
    const int top = roundHalfEven(pen.height() * 5 / 100.0);
    const int right = roundHalfEven((pen.width() - 1) * 0.95);
    const int bottom = roundHalfEven((pen.height() - 1) * 0.95);
    const double span = bottom - top;
    // Each group's band is span/n high. Its lines cover v = k of the band, starting o·v into it.
    // The four lines have gaps a, c, a in the ratio 75:95:75, which sums to 245, so 2a + c ≈ v. A
    // band of 100 in class 1 gives v 60, a 18, c 23.
    const double k = klasse == 1 ? 0.6 : 0.7;
    const double o = klasse == 1 ? 0.2 : 0.15;
    for (int r = 0; r < n; ++r) {
        const int v = roundHalfEven(span / n * k);
        const int b = top + roundHalfEven(r * span / n + v * o);
        const int a = roundHalfEven(v * 75.0 / 245.0);
        const int c = roundHalfEven(v * 95.0 / 245.0);
        // Classes 1 and 2 draw all four lines, boxed at both sides. Class 3 draws only the two
        // middle lines, boxed. Any higher class draws only the lower middle line.
        if (klasse <= 2) {
            for (const int y : {b, b + a, b + a + c, b + 2 * a + c})
                pen.horizontal(y, left, right);
            pen.vertical(left, b, b + 2 * a + c);
            pen.vertical(right, b, b + 2 * a + c);
        } else if (klasse == 3) {
            pen.horizontal(b + a, left, right);
            pen.horizontal(b + a + c, left, right);
            pen.vertical(left, b + a, b + a + c);
            pen.vertical(right, b + a, b + a + c);
        } else {
            pen.horizontal(b + a + c, left, right);
        }
    }
}

} // namespace

CountRange RulingCountRange(SheetRuling ruling)
{
    switch (ruling) {
    case SheetRuling::Linien:
        return {1, 200, 25};
    case SheetRuling::Kariert:
        return {1, 200, 50};
    case SheetRuling::Noten:
    case SheetRuling::Lineatur1:
    case SheetRuling::Lineatur2:
        return {1, 20, 8};
    case SheetRuling::Lineatur3:
        return {1, 50, 8};
    case SheetRuling::Lineatur4:
        return {1, 100, 8};
    case SheetRuling::Tabelle:
        return {1, 200, 6};
    case SheetRuling::Leer:
        break;
    }
    // Leer gets 0 .. 0, so DrawRuling clamps its count to 0.
    return {0, 0, 0};
}

void DrawRuling(QImage& sheet, const SheetRequest& request)
{
    if (sheet.isNull())
        return;
    const CountRange range = RulingCountRange(request.ruling);
    // Counts outside the range are pulled in: Linien with 0 draws 1 line, and with 5000 draws 200.
    const int n = std::clamp(request.count, range.minimum, range.maximum);
    RulingPen pen(sheet, request.lineColour);
    switch (request.ruling) {
    case SheetRuling::Leer:
        break;
    case SheetRuling::Linien:
        lines(pen, n);
        break;
    case SheetRuling::Kariert:
        squares(pen, n);
        break;
    case SheetRuling::Noten:
        staves(pen, n);
        break;
    case SheetRuling::Tabelle: {
        // A clamped copy, since the request is const: rows take the clamped count, columns are
        // limited to 1 .. 200, and margins to 0 .. 100.
        SheetRequest clamped = request;
        clamped.count = n;
        clamped.columns = std::clamp(request.columns, 1, kBlattZahlMax);
        for (int* margin : {&clamped.left, &clamped.right, &clamped.top, &clamped.bottom})
            *margin = std::clamp(*margin, 0, 100);
        table(pen, clamped);
        break;
    }
    case SheetRuling::Lineatur1:
        handwriting(pen, n, 1);
        break;
    case SheetRuling::Lineatur2:
        handwriting(pen, n, 2);
        break;
    case SheetRuling::Lineatur3:
        handwriting(pen, n, 3);
        break;
    case SheetRuling::Lineatur4:
        handwriting(pen, n, 4);
        break;
    }
}

QImage MakeSheet(QSize size, const SheetRequest& request)
{
    if (size.isEmpty())
        return {};
    QImage sheet(size, QImage::Format_ARGB32);
    // A size too large to allocate also yields a null image.
    if (sheet.isNull())
        return {};
    // The fill must come first, because DrawRuling paints only the lines.
    sheet.fill(QColor::fromRgb(request.background));
    DrawRuling(sheet, request);
    return sheet;
}

QSize NewSheetSize(QSize area, const DokSeitRatioEinstellungen& ratio)
{
    // A ratio is applied only when DokSeitRatioArt is 1, the whole-area option is off and both
    // sides are positive; otherwise the area itself is returned.
    if (ratio.DokSeitRatioArt != 1 || ratio.DokSeitRatioNeuesBlattVollflaeche ||
        ratio.DokSeitRatioBreite <= 0 || ratio.DokSeitRatioHoehe <= 0)
        return area;
    const int heightForWidth =
        roundHalfEven(double(area.width()) * ratio.DokSeitRatioHoehe / ratio.DokSeitRatioBreite);
    // Area 1000 × 600 at 4:3: the height for the width is 750, not below 600, so the sheet is 1000
    // × 750. Area 1000 × 800 at 16:9: 563 is below 800, so the sheet is round(16 × 800 / 9) = 1422
    // wide and 800 high.
    if (heightForWidth < area.height())
        return {roundHalfEven(double(ratio.DokSeitRatioBreite) * area.height() /
                              ratio.DokSeitRatioHoehe),
                area.height()};
    return {area.width(), heightForWidth};
}

bool ParseSheetKind(const QString& text, SheetRequest& request)
{
    // The kind is the text before the first colon, trimmed and lower-cased; the value is
    // everything after it, and empty when there is no colon.
    const QString kind = text.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
    const QString value = text.section(QLatin1Char(':'), 1);
    if (kind == u"weiss" || kind == u"gruen") {
        request.ruling = SheetRuling::Leer;
        request.background = kind == u"weiss" ? qRgb(255, 255, 255) : qRgb(0, 64, 0);
        // weiss and gruen take no value: "weiss:3" still sets the request but returns false.
        return value.isEmpty();
    }
    const struct {
        const char16_t* name;
        SheetRuling ruling;
    } kinds[] = {{u"linien", SheetRuling::Linien},       {u"kariert", SheetRuling::Kariert},
                 {u"noten", SheetRuling::Noten},         {u"tabelle", SheetRuling::Tabelle},
                 {u"lineatur1", SheetRuling::Lineatur1}, {u"lineatur2", SheetRuling::Lineatur2},
                 {u"lineatur3", SheetRuling::Lineatur3}, {u"lineatur4", SheetRuling::Lineatur4}};
    for (const auto& k : kinds) {
        if (kind != QStringView(k.name))
            continue;
        bool ok = false;
        bool okColumns = true;
        if (k.ruling == SheetRuling::Tabelle) {
            // "6x3" splits at the x into 6 rows and 3 columns; without an x the columns text is
            // empty, toInt fails and the result is false.
            request.count = value.section(QLatin1Char('x'), 0, 0).toInt(&ok);
            request.columns = value.section(QLatin1Char('x'), 1).toInt(&okColumns);
        } else {
            request.count = value.toInt(&ok);
        }
        const CountRange range = RulingCountRange(k.ruling);
        request.ruling = k.ruling;
        // The request is filled even when this returns false. The count must lie in the ruling's
        // range, so "noten:25" fails, and table columns must lie in 1 .. 200.
        return ok && okColumns && request.count >= range.minimum && request.count <= range.maximum &&
               (k.ruling != SheetRuling::Tabelle ||
                (request.columns >= 1 && request.columns <= kBlattZahlMax));
    }
    // Unknown kinds, including empty text, leave the request unchanged.
    return false;
}

} // namespace lw
