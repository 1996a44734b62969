/*
 * Builds sample documents for tests, byte by byte in a little-endian binary layout: a free-layout
 * document with three objects and embedded PNGs, a table document and a crossword document. Each
 * one starts with a magic string and a list of keys, follows with header fields and object data in
 * a fixed order, and ends with the PNG of kBasisbild. The Picture constants supply the embedded
 * PNGs, and rgbaSha256 gives digests of their expected pixels.
 */
#include "lwdfixtures.h"

#include "support/bytebuilder.h"
#include "support/pngbuilder.h"

#include <QCryptographicHash>

using lwtest::ByteBuilder;

namespace lwdfixtures {

const Picture kBasisbild{3, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0x000000, 0xFFFFFF, 0x808080}, false};
const Picture kFixesBild{2, 2, {0x80FF0000, 0xFF00FF00, 0x00123456, 0xFFFFFFFF}, true};
const Picture kFrageBild{1, 1, {0x010203}, false};
const Picture kAntwort0{1, 2, {0x0A0B0C, 0x0D0E0F}, false};
const Picture kAntwort1{1, 1, {0x7F112233}, true};

// These doubles test exact round trips: a repeating fraction, a tiny normal value, negative zero,
// 0.1 + 0.2 (which is not 0.3), the smallest denormal and the largest finite double.
const double kRandErw[4] = {0.1, 1.0 / 3.0, 1e-300, -0.035};
const double kEinrueckRand[4] = {-0.0, 0.1 + 0.2, 5e-324, 1.7976931348623157e308};

QByteArray Picture::png() const
{
    // A picture with its alpha flag set is written as an RGBA PNG, and any other as RGB.
    return alpha ? lwtest::png::rgba(width, height, argb) : lwtest::png::rgb(width, height, argb);
}

QString Picture::rgbaSha256() const
{
    QByteArray bytes;
    for (const quint32 pixel : argb) {
        // Bytes go R, G, B, A per pixel in list order, and A is 255 for pictures without alpha.
        // For example, 0x80FF0000 with alpha gives FF 00 00 80.
        bytes.append(char(pixel >> 16)).append(char(pixel >> 8)).append(char(pixel));
        bytes.append(alpha ? char(pixel >> 24) : char(0xFF));
    }
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

namespace {

// Sx, Sy, Kx, Ky, text, KAusr, TAusr, Ebene, Typ, Sline, Fsize, KAusrLetzte.
void fixedObjectFields(ByteBuilder& b, const double (&pos)[4], QByteArrayView text,
                       const qint32 (&ints)[7])
{
    b.f64(pos[0]).f64(pos[1]).f64(pos[2]).f64(pos[3]).str(text);
    for (const qint32 value : ints)
        b.i32(value);
}

void baseHeader(ByteBuilder& b, QByteArrayView magic, QByteArrayView keys)
{
    // The magic and the key list are both written as length-prefixed strings.
    b.str(magic).str(keys);
}

} // namespace

QByteArray freeDocument(const FreeOptions& options)
{
    // No "OB-PktCap": the link point must get its caption and colours from its kind.
    QByteArray keys = "HD-DokTyp HD-RandErw HD-EinrueckRand HD-HtgdCol OB-Farbe OB-Untertyp "
                      "OB-AntwortAnz OB-ZIndex OB-HFarbe OB-BildKenn OB-BildAntw "
                      "OB-MCInfoLinkData";
    // Optional keys are listed only when their field is written, and in the same order as those
    // fields below, so the key list and the data stay in step.
    if (!options.password.isEmpty())
        keys += " HD-BilderPasswort";
    if (!options.font.isEmpty())
        keys += " HD-Schriftart";

    ByteBuilder b;
    baseHeader(b, options.magic, keys);
    // Raw single-byte strings are mixed with a text() string, which is converted to Windows-1252.
    b.str("3.5").str("Tiere \x80\x81\xFC").text(QStringLiteral("Frau Müller"));
    // Quotes, CR LF, a backslash and a tab are all written unescaped.
    b.str("Zeile \"1\"\r\nC:\\Pfad\tTab");
    b.i32(0); // DokTyp
    b.rect(kRandErw[0], kRandErw[1], kRandErw[2], kRandErw[3]);
    b.rect(kEinrueckRand[0], kEinrueckRand[1], kEinrueckRand[2], kEinrueckRand[3]);
    b.i32(0xFF0000); // HtgdCol
    if (!options.password.isEmpty())
        b.str(options.password);
    if (!options.font.isEmpty())
        b.str(options.font);

    // The object count, matching the three objects written below.
    b.i32(3);
    // Link point; its text is two comma-text lines.
    fixedObjectFields(b, {0.25, 0.5, 0.125, -0.0625},
                      "\"Gr\xFC\xDF"
                      "e 5\x80\",\x81x",
                      {1, 2, 2, 4, 1, 3, 3});
    b.i32(0x123456).i32(0).i32(0).i32(7).i32(0x0000FF).str("geheim");

    fixedObjectFields(b, {0.75, 0.25, 0.8, 0.3}, "bild.png", {5, 0, 1, 7, 0, 40, 0});
    b.i32(255).i32(0).i32(0).i32(-3).i32(0x00FF00).str("b1");
    // The PNG goes in with raw, so no length prefix comes before it.
    b.raw(kFixesBild.png());

    fixedObjectFields(b, {0.5, 0.5, 0.5, 0.5}, "Frage", {0, 0, 1, 21, 0, 0, 0});
    b.i32(0).i32(1).i32(2).i32(0).i32(0xFFFFFF).str("");
    // Three PNGs are written back to back, with nothing between them.
    b.raw(kFrageBild.png()).raw(kAntwort0.png()).raw(kAntwort1.png());
    b.i32(1).i32(2).i32(3).i32(4).i32(5).i32(6);

    // The document ends with the kBasisbild PNG.
    b.raw(kBasisbild.png());
    return b.bytes();
}

QByteArray tableDocument()
{
    ByteBuilder b;
    // This document and the crossword use a fixed magic, not FreeOptions.
    baseHeader(b, "LWD-2.21",
               "HD-lueckentext HD-fragentext HD-AnzFrageNummern HD-DokTyp HD-DokUnterTyp "
               "HD-LueckenTabelleZeilen HD-LueckenTabelleSpalten HD-LueckenTabelleBild");
    b.str("1.00").str("Tabelle").str("A. Autor").str("");
    b.str("Der <<Hund>> bellt.").str("falsch");
    b.i32(4);        // AnzFrageNummern
    b.i32(1);        // DokTyp
    b.i32(1);        // DokUnterTyp
    // 2 rows × 3 columns give six cell records, written row by row.
    b.i32(2).i32(3); // rows, columns
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Cell text is r<row>c<column>, for example r0c1 for row 0, column 1.
            b.str(QStringLiteral("r%1c%2").arg(r).arg(c).toLatin1());
            // Only cell r1c2 writes 2 instead of 0, followed by a PNG, a string and two integers.
            // The other cells write 0 and nothing more.
            const bool picture = r == 1 && c == 2;
            b.i32(picture ? 2 : 0);
            if (picture)
                b.raw(kFrageBild.png()).str("k").i32(35).i32(1);
        }
    }
    b.i32(0);
    b.raw(kBasisbild.png());
    return b.bytes();
}

QByteArray crosswordDocument()
{
    ByteBuilder b;
    baseHeader(b, "LWD-2.21", "HD-DokTyp");
    b.str("1.00").str("Kreuz").str("").str("").i32(6);
    b.i32(0).i32(0);
    // The grid is written column by column as 30 × 30 = 900 strings. Only two cells are filled: X
    // at column 2, row 5, and Z at column 0, row 29.
    for (int column = 0; column < 30; ++column) {
        for (int row = 0; row < 30; ++row) {
            if (column == 2 && row == 5)
                b.str("X");
            else if (column == 0 && row == 29)
                b.str("Z");
            else
                b.str("");
        }
    }
    b.i32(0);
    // Two lists of 30 strings, W0 to W29 and S0 to S29, each come after an integer 0.
    for (int i = 0; i < 30; ++i)
        b.str(QStringLiteral("W%1").arg(i).toLatin1());
    b.i32(0);
    for (int i = 0; i < 30; ++i)
        b.str(QStringLiteral("S%1").arg(i).toLatin1());
    b.i32(1).i32(2).i32(3).i32(4).i32(5).i32(6);
    b.i32(0);
    // The document ends with the kBasisbild PNG, as the other documents do.
    b.raw(kBasisbild.png());
    return b.bytes();
}

} // namespace lwdfixtures
