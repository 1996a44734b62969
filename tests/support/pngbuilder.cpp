/*
 * Assembles PNG bytes by hand. The convenience builders check the pixel count and turn pixels into
 * filter-0 scanlines. They pass these, with any extra chunks, to build, which writes the
 * signature, IHDR, those chunks, one IDAT and IEND. Chunk CRCs come from a table computed at
 * compile time, and IDAT holds uncompressed stored deflate blocks.
 */
#include "support/pngbuilder.h"

#include <array>
#include <QtGlobal>

namespace lwtest::png {
namespace {

constexpr std::array<quint32, 256> makeCrcTable()
{
    std::array<quint32, 256> table{};
    // Builds the reflected CRC-32 table for polynomial 0xEDB88320, bit by bit for each byte value.
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<quint32, 256> kCrcTable = makeCrcTable();

void appendBe32(QByteArray& out, quint32 v)
{
    // PNG lengths, sizes and CRCs are big-endian, so the high byte goes first: 13 becomes 00 00 00
    // 0D.
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

void appendBe16(QByteArray& out, quint16 v)
{
    out.append(char(v >> 8)).append(char(v));
}

void appendLe16(QByteArray& out, quint16 v)
{
    // Deflate stored-block lengths are little-endian, unlike the rest of PNG.
    out.append(char(v)).append(char(v >> 8));
}

// A wrong pixel count is a mistake in the test itself; stop loudly instead of building
// a picture the test did not mean.
void checkCount(const char* what, int w, int h, qsizetype given)
{
    if (w < 0 || h < 0 || given != qsizetype(w) * h)
        qFatal("lwtest::png::%s: %lld pixels given for %dx%d", what, static_cast<long long>(given),
               w, h);
}

// Rows of w pixels with bytesPerPixel bytes each, every row led by filter type 0.
template <typename Emit> QByteArray scanlines(int w, int h, int bytesPerPixel, Emit emitPixel)
{
    QByteArray out;
    // Each row takes one filter byte plus w times bytesPerPixel bytes. For a 2x3 RGB picture that
    // is 3 * (1 + 6) = 21 bytes.
    out.reserve(qsizetype(h) * (1 + qsizetype(w) * bytesPerPixel));
    for (int y = 0; y < h; ++y) {
        out.append('\0');
        for (int x = 0; x < w; ++x)
            emitPixel(out, qsizetype(y) * w + x);
    }
    return out;
}

void appendRgb(QByteArray& out, quint32 rgb)
{
    out.append(char(rgb >> 16)).append(char(rgb >> 8)).append(char(rgb));
}

} // namespace

quint32 crc32(QByteArrayView bytes)
{
    // Starts from all ones and inverts at the end, so an empty view gives 0.
    quint32 c = 0xFFFFFFFFu;
    for (char b : bytes)
        c = kCrcTable[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

quint32 adler32(QByteArrayView bytes)
{
    constexpr quint32 kMod = 65521;
    quint32 a = 1;
    quint32 b = 0;
    for (char c : bytes) {
        // Both sums are reduced modulo 65521 at every byte, so neither overflows 32 bits. An empty
        // input gives 1.
        a = (a + quint8(c)) % kMod;
        b = (b + a) % kMod;
    }
    return (b << 16) | a;
}

QByteArray chunk(QByteArrayView type4, QByteArrayView data)
{
    QByteArray out;
    out.reserve(12 + data.size());
    appendBe32(out, quint32(data.size()));
    out.append(type4).append(data);
    // The CRC covers type and data but not the four length bytes, hence the slice from offset 4.
    appendBe32(out, crc32(QByteArrayView(out).sliced(4)));
    return out;
}

QByteArray zlibStored(QByteArrayView raw)
{
    constexpr qsizetype kMaxBlock = 65535;
    QByteArray out;
    // 0x7801 is 30721, which is 31 times 991, as the zlib header check requires.
    out.append(char(0x78)).append(char(0x01));
    qsizetype pos = 0;
    // The do-while makes an empty input still produce one final stored block of length 0.
    do {
        const qsizetype n = qMin(kMaxBlock, raw.size() - pos);
        const bool last = pos + n == raw.size();
        out.append(char(last ? 1 : 0)); // BFINAL, BTYPE 00 = stored
        appendLe16(out, quint16(n));
        // NLEN is the one's complement of LEN: 0 for n = 65535, 0xFFFC for n = 3.
        appendLe16(out, quint16(~n));
        out.append(raw.sliced(pos, n));
        pos += n;
    } while (pos < raw.size());
    appendBe32(out, adler32(raw));
    return out;
}

QByteArray build(quint32 width, quint32 height, quint8 colourType, quint8 bitDepth,
                 QByteArrayView rawScanlines, const QList<QByteArray>& chunksBeforeIdat)
{
    QByteArray ihdr;
    appendBe32(ihdr, width);
    appendBe32(ihdr, height);
    ihdr.append(char(bitDepth)).append(char(colourType));
    ihdr.append(char(0)).append(char(0)).append(char(0)); // deflate, adaptive filter, no interlace

    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    out.append(chunk("IHDR", ihdr));
    // Extra chunks go in unchanged after IHDR and before IDAT, where PLTE and tRNS must sit.
    for (const QByteArray& c : chunksBeforeIdat)
        out.append(c);
    out.append(chunk("IDAT", zlibStored(rawScanlines)));
    out.append(chunk("IEND", {}));
    return out;
}

QByteArray rgba(int w, int h, const QList<quint32>& argb)
{
    checkCount("rgba", w, h, argb.size());
    const QByteArray rows = scanlines(w, h, 4, [&](QByteArray& out, qsizetype i) {
        appendRgb(out, argb[i]);
        // Alpha is the top byte of 0xAARRGGBB but comes last in PNG's RGBA sample order.
        out.append(char(argb[i] >> 24));
    });
    return build(quint32(w), quint32(h), 6, 8, rows);
}

QByteArray rgb(int w, int h, const QList<quint32>& rgb)
{
    checkCount("rgb", w, h, rgb.size());
    const QByteArray rows =
        scanlines(w, h, 3, [&](QByteArray& out, qsizetype i) { appendRgb(out, rgb[i]); });
    return build(quint32(w), quint32(h), 2, 8, rows);
}

QByteArray greyAlpha(int w, int h, const QList<QPair<quint8, quint8>>& ga)
{
    checkCount("greyAlpha", w, h, ga.size());
    const QByteArray rows = scanlines(w, h, 2, [&](QByteArray& out, qsizetype i) {
        out.append(char(ga[i].first)).append(char(ga[i].second));
    });
    return build(quint32(w), quint32(h), 4, 8, rows);
}

QByteArray rgbWithTrns(int w, int h, const QList<quint32>& rgb, quint32 transparentRgb)
{
    checkCount("rgbWithTrns", w, h, rgb.size());
    const QByteArray rows =
        scanlines(w, h, 3, [&](QByteArray& out, qsizetype i) { appendRgb(out, rgb[i]); });
    // For colour type 2 tRNS holds the colour as three 16-bit samples.
    QByteArray trns;
    // Each 8-bit sample is widened to 16 bits with a zero high byte, so 0xFF0080 gives 00 FF 00 00
    // 00 80.
    appendBe16(trns, quint8(transparentRgb >> 16));
    appendBe16(trns, quint8(transparentRgb >> 8));
    appendBe16(trns, quint8(transparentRgb));
    return build(quint32(w), quint32(h), 2, 8, rows, {chunk("tRNS", trns)});
}

QByteArray palette(int w, int h, const QList<quint32>& paletteRgb, const QList<quint8>& trnsAlpha,
                   const QList<quint8>& indexes)
{
    checkCount("palette", w, h, indexes.size());
    QByteArray plte;
    for (quint32 c : paletteRgb)
        appendRgb(plte, c);
    QList<QByteArray> extra{chunk("PLTE", plte)};
    if (!trnsAlpha.isEmpty()) {
        QByteArray trns;
        // For colour type 3, tRNS holds one alpha byte per palette entry, starting at index 0.
        for (quint8 a : trnsAlpha)
            trns.append(char(a));
        extra.append(chunk("tRNS", trns));
    }
    const QByteArray rows =
        scanlines(w, h, 1, [&](QByteArray& out, qsizetype i) { out.append(char(indexes[i])); });
    return build(quint32(w), quint32(h), 3, 8, rows, extra);
}

} // namespace lwtest::png
