/*
 * Builds an enhanced metafile in memory, one record at a time. The constructor reserves room for
 * the header and writes the mapping records that scale the logical extent onto the frame. Each
 * drawing call appends one record through beginRecord and endRecord, which pad the record, patch
 * its size and count it. The create calls take a handle from m_handles, and remove gives it back.
 * finish comes last: it appends the end record, then builds the header with the total size, record
 * count and handle count, and writes it over the reserved bytes.
 */
#include "emfrecords.h"

#include "common/rounding.h"
#include "dib.h"
#include "gdivalues.h"
#include "lebytes.h"

namespace lw {

namespace {

enum EmfType : quint32 {
    EmrHeader = 1,
    EmrPolygon = 3,
    EmrPolyline = 4,
    EmrPolyPolygon = 8,
    EmrSetWindowExtEx = 9,
    EmrSetWindowOrgEx = 10,
    EmrSetViewportExtEx = 11,
    EmrSetViewportOrgEx = 12,
    EmrEof = 14,
    EmrSetMapMode = 17,
    EmrSetBkMode = 18,
    EmrSetPolyFillMode = 19,
    EmrSetTextAlign = 22,
    EmrSetTextColor = 24,
    EmrSelectObject = 37,
    EmrCreatePen = 38,
    EmrCreateBrushIndirect = 39,
    EmrDeleteObject = 40,
    EmrEllipse = 42,
    EmrRectangle = 43,
    EmrStretchDiBits = 81,
    EmrExtCreateFontIndirectW = 82,
    EmrExtTextOutW = 84,
};

constexpr quint32 kSignature = 0x464D4520; // " EMF"
constexpr qsizetype kHeaderSize = 108;
// The face-name field holds 32 UTF-16 units; createFont keeps at most 31 characters and zero-fills
// the rest, so the name always ends in a null.
constexpr qsizetype kFaceChars = 32;

// The reference device: 96 pixels per inch.
constexpr qint32 kDevicePixels[2] = {1920, 1440};
// 1920 pixels across 508 mm is 1920 × 25.4 / 508 = 96 per inch; the same holds vertically.
constexpr qint32 kDeviceMillimetres[2] = {508, 381};

// QRect's right() and bottom() are inclusive, as these fields expect.
void rectL(LeBytes& out, const QRect& r)
{
    out.i32(r.left()).i32(r.top()).i32(r.right()).i32(r.bottom());
}

void points32(LeBytes& out, const QPolygon& polygon)
{
    for (const QPoint& p : polygon)
        out.i32(p.x()).i32(p.y());
}

} // namespace

EmfRecords::EmfRecords(const QSize& frame, const QSize& logicalExtent)
    : m_frame(frame)
{
    m_bytes.resize(kHeaderSize, '\0'); // filled in by finish()
    // This count includes the header record, which is only written by finish.
    m_records = 1;
    // With anisotropic mapping, x and y scale separately from the window extent onto the viewport
    // extent.
    simple(EmrSetMapMode, {kAnisotropic});
    simple(EmrSetWindowOrgEx, {0, 0});
    simple(EmrSetWindowExtEx, {logicalExtent.width(), logicalExtent.height()});
    simple(EmrSetViewportOrgEx, {0, 0});
    simple(EmrSetViewportExtEx, {frame.width(), frame.height()});
    simple(EmrSetBkMode, {kTransparent});
    simple(EmrSetTextAlign, {kBaselineLeft});
}

qsizetype EmfRecords::beginRecord(quint32 type)
{
    const qsizetype start = m_bytes.size();
    LeBytes(m_bytes).u32(type).u32(0);
    return start;
}

// Pads the record to 4 bytes and writes its size.
void EmfRecords::endRecord(qsizetype start)
{
    // Example: a record starting at 200 that ends at 221 gets three zero bytes and the size 24.
    while ((m_bytes.size() - start) % 4 != 0)
        m_bytes.append('\0');
    PatchU32(m_bytes, start + 4, quint32(m_bytes.size() - start));
    ++m_records;
}

void EmfRecords::simple(quint32 type, std::initializer_list<qint32> values)
{
    const qsizetype start = beginRecord(type);
    LeBytes out(m_bytes);
    for (qint32 v : values)
        out.i32(v);
    endRecord(start);
}

quint32 EmfRecords::createPen(const GdiPen& pen)
{
    const quint32 handle = m_handles.take();
    const qsizetype start = beginRecord(EmrCreatePen);
    LeBytes out(m_bytes);
    // In this format the pen width is a point; its y part is written as 0.
    out.u32(handle).u32(pen.style).i32(pen.width).i32(0);
    colorRef(out, pen.color);
    endRecord(start);
    return handle;
}

quint32 EmfRecords::createBrush(const GdiBrush& brush)
{
    const quint32 handle = m_handles.take();
    const qsizetype start = beginRecord(EmrCreateBrushIndirect);
    LeBytes out(m_bytes);
    out.u32(handle).u32(brush.style);
    colorRef(out, brush.color);
    out.u32(brush.hatch);
    endRecord(start);
    return handle;
}

quint32 EmfRecords::createFont(const GdiFont& font)
{
    const quint32 handle = m_handles.take();
    const qsizetype start = beginRecord(EmrExtCreateFontIndirectW);
    LeBytes out(m_bytes);
    out.u32(handle).i32(font.height).i32(0).i32(0).i32(0).i32(font.weight);
    out.u8(font.italic).u8(font.underline).u8(font.strikeOut);
    out.u8(0).u8(0).u8(0).u8(0).u8(0); // ANSI character set, default precision and quality
    const QString face = font.face.left(kFaceChars - 1);
    for (QChar c : face)
        out.u16(c.unicode());
    out.zeros(2 * (kFaceChars - face.size()));
    endRecord(start);
    return handle;
}

void EmfRecords::select(quint32 handle)
{
    simple(EmrSelectObject, {qint32(handle)});
}

void EmfRecords::remove(quint32 handle)
{
    simple(EmrDeleteObject, {qint32(handle)});
    // Giving the handle back after the delete record lets the next create reuse its slot.
    m_handles.release(handle);
}

void EmfRecords::setTextColor(QRgb color)
{
    const qsizetype start = beginRecord(EmrSetTextColor);
    LeBytes out(m_bytes);
    colorRef(out, color);
    endRecord(start);
}

void EmfRecords::setFillMode(GdiFillMode mode)
{
    simple(EmrSetPolyFillMode, {qint32(mode)});
}

void EmfRecords::polyline(const QPolygon& line)
{
    // A line with fewer than two points writes no record.
    if (line.size() < 2)
        return;
    const qsizetype start = beginRecord(EmrPolyline);
    LeBytes out(m_bytes);
    rectL(out, line.boundingRect());
    out.u32(quint32(line.size()));
    points32(out, line);
    endRecord(start);
}

void EmfRecords::polygons(const QList<QPolygon>& outlines)
{
    if (outlines.isEmpty())
        return;
    QRect bounds;
    qsizetype total = 0;
    for (const QPolygon& outline : outlines) {
        // Uniting with the initial null rectangle returns the other rectangle, so the bounds start
        // from the first outline.
        bounds = bounds.united(outline.boundingRect());
        total += outline.size();
    }
    const bool single = outlines.size() == 1;
    // One outline uses the plain polygon record. Several use the poly-polygon record, which puts
    // the point count of each outline before all the points.
    const qsizetype start = beginRecord(single ? EmrPolygon : EmrPolyPolygon);
    LeBytes out(m_bytes);
    rectL(out, bounds);
    if (!single) {
        out.u32(quint32(outlines.size())).u32(quint32(total));
        for (const QPolygon& outline : outlines)
            out.u32(quint32(outline.size()));
    } else {
        out.u32(quint32(total));
    }
    for (const QPolygon& outline : outlines)
        points32(out, outline);
    endRecord(start);
}

void EmfRecords::rectangle(const QRect& box)
{
    simple(EmrRectangle, {box.left(), box.top(), box.right(), box.bottom()});
}

void EmfRecords::ellipse(const QRect& box)
{
    simple(EmrEllipse, {box.left(), box.top(), box.right(), box.bottom()});
}

void EmfRecords::text(QPoint origin, const QString& text, const QList<int>& dx)
{
    // The offset of the string from the record start: 8 bytes of record header plus 68 bytes of
    // fields before it.
    constexpr quint32 kFixed = 76;
    const quint32 chars = quint32(text.size());
    // Example: 3 characters take 6 bytes, padded to 8.
    const quint32 stringBytes = (2 * chars + 3) & ~3u;
    const qsizetype start = beginRecord(EmrExtTextOutW);
    LeBytes out(m_bytes);
    out.i32(0).i32(0).i32(-1).i32(-1); // bounds not computed
    out.u32(1);                         // compatible graphics mode
    out.f32(0.0f).f32(0.0f);
    out.i32(origin.x()).i32(origin.y());
    out.u32(chars).u32(kFixed);
    out.u32(0);                          // no options
    out.i32(0).i32(0).i32(-1).i32(-1);   // no clipping rectangle
    out.u32(kFixed + stringBytes);       // the advances follow the text
    for (QChar c : text)
        out.u16(c.unicode());
    out.zeros(stringBytes - 2 * chars);
    for (qsizetype i = 0; i < text.size(); ++i)
        out.i32(i < dx.size() ? dx.at(i) : 0);
    endRecord(start);
}

void EmfRecords::picture(QPoint at, QSize size, const QImage& picture)
{
    const Dib24 dib = MakeDib24(picture);
    if (dib.width <= 0 || dib.height <= 0)
        return;
    // 8 bytes of record header and 72 bytes of fields, so the bitmap header follows at 80 and the
    // bits at 120.
    constexpr quint32 kFixed = 80;
    const qsizetype start = beginRecord(EmrStretchDiBits);
    LeBytes out(m_bytes);
    rectL(out, QRect(at, size));
    out.i32(at.x()).i32(at.y());
    out.i32(0).i32(0).i32(dib.width).i32(dib.height);
    out.u32(kFixed).u32(quint32(dib.header.size()));
    out.u32(kFixed + quint32(dib.header.size())).u32(quint32(dib.bits.size()));
    out.u32(0).u32(kSourceCopy); // colours as RGB values, copied as they are
    out.i32(size.width()).i32(size.height());
    out.raw(dib.header).raw(dib.bits);
    endRecord(start);
}

QByteArray EmfRecords::finish()
{
    const qsizetype eof = beginRecord(EmrEof);
    // The end record has no palette entries and closes with its own size, 20.
    LeBytes(m_bytes).u32(0).u32(16).u32(20);
    endRecord(eof);

    QByteArray header;
    LeBytes out(header);
    out.u32(EmrHeader).u32(kHeaderSize);
    rectL(out, QRect(QPoint(0, 0), m_frame));
    const auto hundredthsMm = [](int pixels) { return roundHalfEven(pixels * 2540.0 / 96.0); };
    out.i32(0).i32(0).i32(hundredthsMm(m_frame.width())).i32(hundredthsMm(m_frame.height()));
    out.u32(kSignature).u32(0x00010000);
    out.u32(quint32(m_bytes.size())).u32(m_records);
    // Capped to fit the 16-bit field.
    out.u16(quint16(qMin<quint32>(m_handles.peak() + 1, 0xFFFF))).u16(0);
    out.u32(0).u32(0).u32(0); // no description, no palette
    out.i32(kDevicePixels[0]).i32(kDevicePixels[1]);
    out.i32(kDeviceMillimetres[0]).i32(kDeviceMillimetres[1]);
    out.u32(0).u32(0).u32(0); // no pixel format, no OpenGL
    out.i32(kDeviceMillimetres[0] * 1000).i32(kDeviceMillimetres[1] * 1000);
    Q_ASSERT(header.size() == kHeaderSize);
    // The header overwrites the bytes reserved at construction; its record was already counted
    // there.
    m_bytes.replace(0, kHeaderSize, header);
    return m_bytes;
}

} // namespace lw
