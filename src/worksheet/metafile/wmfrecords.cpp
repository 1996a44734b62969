/*
 * Builds a placeable Windows metafile record by record in one byte buffer, then puts the two
 * headers in front of it in finish. Each drawing call opens a record with beginRecord, appends its
 * 16-bit little-endian parameters, and closes it with endRecord, which pads the record to a word
 * and patches in its size. The constructor writes the mapping and text state first, so every later
 * record follows it. Handles come from m_handles and are freed by remove. finish appends the end
 * record and takes the record count, the largest record and the handle table's peak, so drawing
 * calls belong before it.
 */
#include "wmfrecords.h"

#include "dib.h"
#include "gdivalues.h"
#include "lebytes.h"
#include "platform/cp1252.h"

namespace lw {

namespace {

enum WmfFunction : quint16 {
    MetaEof = 0x0000,
    MetaSetBkMode = 0x0102,
    MetaSetMapMode = 0x0103,
    MetaSetPolyFillMode = 0x0106,
    MetaSetTextColor = 0x0209,
    MetaSetWindowOrg = 0x020B,
    MetaSetWindowExt = 0x020C,
    MetaSelectObject = 0x012D,
    MetaSetTextAlign = 0x012E,
    MetaDeleteObject = 0x01F0,
    MetaCreatePenIndirect = 0x02FA,
    MetaCreateFontIndirect = 0x02FB,
    MetaCreateBrushIndirect = 0x02FC,
    MetaPolygon = 0x0324,
    MetaPolyline = 0x0325,
    MetaEllipse = 0x0418,
    MetaRectangle = 0x041B,
    MetaPolyPolygon = 0x0538,
    MetaExtTextOut = 0x0A32,
    MetaStretchDib = 0x0F43,
};

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
// The font record's face name has a fixed 32 bytes. createFont keeps at most 31 of them, so at
// least one zero byte always ends the name.
constexpr qsizetype kFaceBytes = 32;
// A record's point count, a text's length and a bitmap's size are signed 16-bit numbers.
constexpr qsizetype kMaxPoints = 0x7FFF;

// Clamps instead of wrapping on the cast: 40000 becomes 32767, and -40000 becomes -32768.
qint16 s16(qint64 v)
{
    return qint16(qBound(qint64(-0x8000), v, qint64(0x7FFF)));
}

// Writes x, then y, for each point, each clamped to 16 bits. No count is written here; the callers
// write it.
void points16(LeBytes& out, const QPolygon& polygon)
{
    for (const QPoint& p : polygon)
        out.i16(s16(p.x())).i16(s16(p.y()));
}

} // namespace

// These records store their parameters last first. That is why the window extent is written as
// height, then width.
WmfRecords::WmfRecords(const QSize& logicalExtent, int unitsPerInch)
    : m_extent(logicalExtent)
    , m_unitsPerInch(unitsPerInch)
{
    simple(MetaSetMapMode, {kAnisotropic});
    simple(MetaSetWindowOrg, {0, 0});
    simple(MetaSetWindowExt, {logicalExtent.height(), logicalExtent.width()});
    simple(MetaSetBkMode, {kTransparent});
    simple(MetaSetTextAlign, {kBaselineLeft});
}

// The size word starts as 0 and endRecord patches it. The returned offset is where the record
// begins in m_records.
qsizetype WmfRecords::beginRecord(quint16 function)
{
    const qsizetype start = m_records.size();
    LeBytes(m_records).u32(0).u16(function);
    return start;
}

// Pads the record to whole words and writes its size in words.
void WmfRecords::endRecord(qsizetype start)
{
    // Sizes count 16-bit words, so an odd length gets a zero byte. For example, 6 header bytes
    // plus 11 parameter bytes make 18 bytes, which is 9 words.
    if ((m_records.size() - start) % 2 != 0)
        m_records.append('\0');
    const quint32 words = quint32((m_records.size() - start) / 2);
    PatchU32(m_records, start, words);
    // finish writes this maximum into the metafile header.
    m_largestRecord = qMax(m_largestRecord, words);
}

// Each value is clamped to 16 bits and written in the order given.
void WmfRecords::simple(quint16 function, std::initializer_list<qint32> values)
{
    const qsizetype start = beginRecord(function);
    LeBytes out(m_records);
    for (qint32 v : values)
        out.i16(s16(v));
    endRecord(start);
}

// The width goes in as the x of a point whose y is 0. The handle returned is the one select and
// remove must name later.
quint32 WmfRecords::createPen(const GdiPen& pen)
{
    const qsizetype start = beginRecord(MetaCreatePenIndirect);
    LeBytes out(m_records);
    out.u16(pen.style).i16(s16(pen.width)).i16(0);
    colorRef(out, pen.color);
    endRecord(start);
    return m_handles.take();
}

quint32 WmfRecords::createBrush(const GdiBrush& brush)
{
    const qsizetype start = beginRecord(MetaCreateBrushIndirect);
    LeBytes out(m_records);
    out.u16(brush.style);
    colorRef(out, brush.color);
    out.u16(brush.hatch);
    endRecord(start);
    return m_handles.take();
}

// Writes the height, then width, escapement and orientation as 0, then the weight. A face of 40
// bytes in Windows-1252 keeps its first 31 bytes plus one zero byte; a face of 5 bytes gets 27
// zero bytes.
quint32 WmfRecords::createFont(const GdiFont& font)
{
    const qsizetype start = beginRecord(MetaCreateFontIndirect);
    LeBytes out(m_records);
    out.i16(s16(font.height)).i16(0).i16(0).i16(0).i16(s16(font.weight));
    out.u8(font.italic).u8(font.underline).u8(font.strikeOut);
    out.u8(0).u8(0).u8(0).u8(0).u8(0); // ANSI character set, default precision and quality
    const QByteArray face = toCp1252(font.face).left(kFaceBytes - 1);
    out.raw(face).zeros(kFaceBytes - face.size());
    endRecord(start);
    return m_handles.take();
}

void WmfRecords::select(quint32 handle)
{
    simple(MetaSelectObject, {qint32(handle)});
}

// The handle goes back to the table only after the delete record, so a later create may reuse it.
void WmfRecords::remove(quint32 handle)
{
    simple(MetaDeleteObject, {qint32(handle)});
    m_handles.release(handle);
}

void WmfRecords::setTextColor(QRgb color)
{
    const qsizetype start = beginRecord(MetaSetTextColor);
    LeBytes out(m_records);
    colorRef(out, color);
    endRecord(start);
}

void WmfRecords::setFillMode(GdiFillMode mode)
{
    simple(MetaSetPolyFillMode, {qint32(mode)});
}

// A line with fewer than two points writes nothing. The step of kMaxPoints - 1 makes each part
// start at the previous part's last point. With 40000 points, the first record holds points 0 to
// 32766, and the second holds points 32766 to 39999 (7234 points).
void WmfRecords::polyline(const QPolygon& line)
{
    // a longer line continues in the next record from the last point
    for (qsizetype from = 0; from + 1 < line.size(); from += kMaxPoints - 1) {
        const QPolygon part = line.mid(from, kMaxPoints);
        const qsizetype start = beginRecord(MetaPolyline);
        LeBytes out(m_records);
        out.i16(qint16(part.size()));
        points16(out, part);
        endRecord(start);
    }
}

// Empty outlines are dropped. An outline that would push the total past 32767 points is skipped,
// but a later, smaller one may still fit. At most 32767 outlines are kept. If nothing is kept, no
// record is written.
void WmfRecords::polygons(const QList<QPolygon>& outlines)
{
    QList<QPolygon> kept;
    qsizetype total = 0;
    for (const QPolygon& outline : outlines) {
        if (outline.isEmpty() || total + outline.size() > kMaxPoints || kept.size() >= kMaxPoints)
            continue;
        kept.append(outline);
        total += outline.size();
    }
    if (kept.isEmpty())
        return;
    const qsizetype start = beginRecord(kept.size() == 1 ? MetaPolygon : MetaPolyPolygon);
    LeBytes out(m_records);
    // One outline becomes a Polygon record with its point count. Several become a PolyPolygon with
    // the outline count and each outline's size ahead of all the points.
    if (kept.size() == 1) {
        out.i16(qint16(total));
    } else {
        out.u16(quint16(kept.size()));
        for (const QPolygon& outline : kept)
            out.u16(quint16(outline.size()));
    }
    for (const QPolygon& outline : kept)
        points16(out, outline);
    endRecord(start);
}

void WmfRecords::rectangle(const QRect& box)
{
    // Parameters are last first, so read from the end the record holds left, top, right and
    // bottom.
    simple(MetaRectangle, {box.bottom(), box.right(), box.top(), box.left()});
}

void WmfRecords::ellipse(const QRect& box)
{
    simple(MetaEllipse, {box.bottom(), box.right(), box.top(), box.left()});
}

// The loop stops once 32767 bytes are collected, and a missing dx entry counts as 0. For a
// surrogate pair with dx 10 and 12, one byte is written with advance 22, and i skips the low
// surrogate. The record holds y, x, the byte count and options 0, then the bytes, then one advance
// per byte.
void WmfRecords::text(QPoint origin, const QString& text, const QList<int>& dx)
{
    // one byte per character; a character outside the BMP is one '?' with both advances
    QByteArray bytes;
    QList<int> advances;
    for (qsizetype i = 0; i < text.size() && bytes.size() < kMaxPoints; ++i) {
        int advance = i < dx.size() ? dx.at(i) : 0;
        qsizetype length = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            advance += i + 1 < dx.size() ? dx.at(i + 1) : 0;
            length = 2;
        }
        bytes.append(toCp1252(text.mid(i, length)));
        advances.append(advance);
        i += length - 1;
    }
    const qsizetype start = beginRecord(MetaExtTextOut);
    LeBytes out(m_records);
    out.i16(s16(origin.y())).i16(s16(origin.x())).i16(qint16(bytes.size())).u16(0);
    out.raw(bytes);
    // This keeps the advances on a word boundary.
    if (bytes.size() % 2 != 0)
        out.u8(0);
    for (int advance : advances)
        out.i16(s16(advance));
    endRecord(start);
}

// A side longer than 32767 is scaled down with the aspect ratio kept. The destination size and
// position are clamped separately.
void WmfRecords::picture(QPoint at, QSize size, const QImage& picture)
{
    // the record states the bitmap's size in 16 bits
    const bool fits = picture.width() <= kMaxPoints && picture.height() <= kMaxPoints;
    const Dib24 dib = MakeDib24(fits ? picture
                                     : picture.scaled(int(kMaxPoints), int(kMaxPoints), Qt::KeepAspectRatio,
                                                      Qt::SmoothTransformation));
    // A null or empty image gives an empty DIB and writes no record.
    if (dib.width <= 0 || dib.height <= 0)
        return;
    const qsizetype start = beginRecord(MetaStretchDib);
    LeBytes out(m_records);
    // After the raster operation and usage come the source height, width, y and x, then the
    // destination's, all last first.
    out.u32(kSourceCopy).u16(0); // colours as RGB values
    out.i16(s16(dib.height)).i16(s16(dib.width)).i16(0).i16(0);
    out.i16(s16(size.height())).i16(s16(size.width()));
    out.i16(s16(at.y())).i16(s16(at.x()));
    out.raw(dib.header).raw(dib.bits);
    endRecord(start);
}

// The end record is an ordinary record with no parameters, so it too counts in m_largestRecord.
QByteArray WmfRecords::finish()
{
    const qsizetype eof = beginRecord(MetaEof);
    endRecord(eof);

    QByteArray placeable;
    LeBytes p(placeable);
    p.u32(kPlaceableKey).u16(0);
    p.i16(0).i16(0).i16(s16(m_extent.width())).i16(s16(m_extent.height()));
    // The units per inch are clamped to 1..65535 so they fit the unsigned 16-bit field.
    p.u16(quint16(qBound(1, m_unitsPerInch, 0xFFFF))).u32(0);
    quint16 checksum = 0;
    // The checksum XORs the ten words written so far: the key's two words, the handle, the four
    // box values, the units per inch and the reserved doubleword. The header's even length makes
    // placeable[i + 1] always exist.
    for (qsizetype i = 0; i < placeable.size(); i += 2)
        checksum ^= quint16(quint8(placeable[i]) | (quint8(placeable[i + 1]) << 8));
    p.u16(checksum);

    constexpr quint32 kHeaderWords = 9;
    QByteArray result = placeable;
    LeBytes out(result);
    out.u16(1).u16(quint16(kHeaderWords)).u16(0x0300);
    // Every record is padded to whole words, so m_records.size() / 2 is exact. The total counts
    // the 9 header words plus the records.
    out.u32(kHeaderWords + quint32(m_records.size() / 2));
    out.u16(quint16(qMin<quint32>(m_handles.peak(), 0xFFFF)));
    out.u32(m_largestRecord).u16(0);
    out.raw(m_records);
    return result;
}

} // namespace lw
