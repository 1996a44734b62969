/*
 * Reads and writes the stamp table in the settings and turns one table entry into a glyph text and
 * font family. DrawStamp paints that glyph onto the board picture, and StampPicture paints it into
 * a small icon. Both look the entry up through index, so any stamp number is clamped into the
 * table. Both go through drawGlyph, which returns the rectangle to repaint.
 */
#include "board/stamps.h"

#include "common/rounding.h"
#include "common/screenpoints.h"
#include "page/symbolfont.h"
#include "platform/cp1252.h"
#include "platform/settingsstore.h"

#include <algorithm>
#include <QFontMetrics>
#include <QPainter>

namespace lw {

namespace {

const QString kWingdings = QStringLiteral("Wingdings");
const QString kZeichenName = QStringLiteral("Symbolstempel-Zeichen");
QString fontKey(int stamp)
{
    return QStringLiteral("Symbolstempel-Fontname%1").arg(stamp);
}

constexpr int kBildGross = 36;
constexpr int kBildKlein = 18;
constexpr int kBildSchrifthoehe = 40;

// Converts a 1-based stamp number to an array position after clamping: 0 or a negative number
// gives position 0, and anything above kStempelAnzahl gives the last position.
std::size_t index(int stamp)
{
    return std::size_t(std::clamp(stamp, 1, kStempelAnzahl) - 1);
}

// Draws the glyph with its horizontal centre at cx and its top at top.
QRect drawGlyph(QImage& target, const Glyph& glyph, const QFont& font, int cx, int top, QRgb rgb)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(glyph.text);
    const QRect box(cx - width / 2, top, width, metrics.height());
    QPainter p(&target);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(QColor::fromRgb(rgb));
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop, glyph.text);
    // Two pixels of slack on each side take in antialiased edges that spill past the advance box,
    // and the intersection keeps the result inside the image.
    return box.adjusted(-2, -2, 2, 2) & target.rect();
}

} // namespace

void ReadStampTable(const SettingsStore& store, StampTable& table)
{
    if (const auto zeichen = store.value(kZeichenName)) {
        const QByteArray bytes = toCp1252(zeichen->toString());
        for (qsizetype i = 0; i < std::min<qsizetype>(bytes.size(), kStempelAnzahl); ++i) {
            // A zero byte leaves that stamp's default code. A stored string shorter than the table
            // replaces only the leading entries, and bytes beyond kStempelAnzahl are ignored.
            if (bytes[i] != 0)
                table.Zeichen[std::size_t(i)] = static_cast<unsigned char>(bytes[i]);
        }
    }
    for (int stamp = 1; stamp <= kStempelAnzahl; ++stamp) {
        // An empty stored name counts as missing, so the default font stays.
        if (const auto name = store.value(fontKey(stamp)); name && !name->toString().isEmpty())
            table.Fontname[index(stamp)] = name->toString();
    }
}

void WriteStampTable(SettingsStore& store, const StampTable& table)
{
    QByteArray bytes;
    for (const unsigned char c : table.Zeichen)
        bytes.append(char(c));
    store.setValue(kZeichenName, fromCp1252(bytes));
    for (int stamp = 1; stamp <= kStempelAnzahl; ++stamp)
        store.setValue(fontKey(stamp), table.Fontname[index(stamp)]);
}

Glyph GlyphFor(unsigned char code, const QString& fontName)
{
    if (fontName.compare(kWingdings, Qt::CaseInsensitive) == 0)
        return {WingdingsSymbol(code), WingdingsFamily()};
    const char byte = char(code);
    return {fromCp1252(QByteArrayView(&byte, 1)), fontName};
}

QFont GlyphFont(const Glyph& glyph, int pixelHeight)
{
    QFont font(glyph.family);
    // Clamped to at least one pixel, since QFont needs a positive pixel size.
    font.setPixelSize(std::max(1, pixelHeight));
    return font;
}

QRect DrawStamp(QImage& view, QPoint p, const StampTable& table, int stamp, int points, QRgb rgb)
{
    const std::size_t i = index(stamp);
    const Glyph glyph = GlyphFor(table.Zeichen[i], table.Fontname[i]);
    const QFont font = GlyphFont(glyph, PointsToPixels(points));
    const int height = QFontMetrics(font).height();
    // Subtracting half the font height puts the line's vertical middle on p.y + 1; for a font 30
    // pixels high the top is p.y - 14.
    return drawGlyph(view, glyph, font, p.x() + 5, p.y() + 1 - height / 2, rgb);
}

QImage StampPicture(const StampTable& table, int stamp)
{
    const std::size_t i = index(stamp);
    const Glyph glyph = GlyphFor(table.Zeichen[i], table.Fontname[i]);
    QImage big(kBildGross, kBildGross, QImage::Format_RGB32);
    big.fill(Qt::white);
    // Drawn at twice the icon size in black on white and then smoothly halved, so the 18-pixel
    // picture keeps soft edges.
    drawGlyph(big, glyph, GlyphFont(glyph, kBildSchrifthoehe), kBildGross / 2, 1, qRgb(0, 0, 0));
    return big.scaled(kBildKlein, kBildKlein, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace lw
