#include "rtfwriter.h"

#include "platform/atomicfile.h"
#include "platform/cp1252.h"

#include <QIODevice>

namespace lw {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// ASCII goes out as it is; any higher byte goes out as \'hh with lowercase hex, so 0xE9 becomes
// \'e9 and the file stays 7-bit.
void appendByte(QByteArray& out, unsigned char byte)
{
    if (byte < 0x80) {
        out.append(static_cast<char>(byte));
        return;
    }
    out.append("\\'");
    out.append(kHex[byte >> 4]);
    out.append(kHex[byte & 0x0F]);
}

// \uN takes a signed 16-bit number; the '?' after it is what a reader without Unicode
// support shows (one character, as \uc1 in the header announces).
void appendUnicode(QByteArray& out, char16_t unit)
{
    out.append("\\u");
    out.append(QByteArray::number(static_cast<qint16>(unit)));
    out.append('?');
}

// Index into the colour table; 0 is the reader's automatic colour.
int colourIndex(QList<QRgb>& table, const QColor& colour)
{
    if (!colour.isValid())
        return 0;
    const QRgb rgb = colour.rgb();
    // Equal colours share one entry. The first new colour gets index 1 because toRtf writes an
    // empty entry in front of the table's colours.
    const qsizetype at = table.indexOf(rgb);
    if (at >= 0)
        return static_cast<int>(at) + 1;
    table.append(rgb);
    return static_cast<int>(table.size());
}

QByteArray runControls(const RtfFormat& format, int colour)
{
    QByteArray out;
    if (format.bold)
        out.append("\\b");
    if (format.italic)
        out.append("\\i");
    if (format.underline)
        out.append("\\ul");
    if (format.pointSize > 0)
        out.append("\\fs" + QByteArray::number(format.pointSize * 2));
    if (colour > 0)
        out.append("\\cf" + QByteArray::number(colour));
    return out;
}

} // namespace

QByteArray RtfEscape(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        switch (c) {
        case u'\\':
            out.append("\\\\");
            continue;
        case u'{':
            out.append("\\{");
            continue;
        case u'}':
            out.append("\\}");
            continue;
        case u'\t':
            out.append("\\tab ");
            continue;
        case u'\n':
            out.append("\\par\n");
            continue;
        // Dropped so that CR LF ends one paragraph, not two.
        case u'\r':
            continue;
        default:
            break;
        }
        if (c < 0x20)
            continue; // other control characters have no meaning in a text
        const QByteArray byte = toCp1252(QString(QChar(c)));
        // toCp1252 yields '?' for a character it cannot map, so only a real '?' may pass as that
        // byte. Any other character that comes back as '?' is written as a Unicode escape instead.
        if (c == u'?' || byte != "?") {
            appendByte(out, static_cast<unsigned char>(byte.at(0)));
        } else {
            appendUnicode(out, c); // surrogate pairs go out as two escapes
        }
    }
    return out;
}

RtfDocument::RtfDocument(QString fontFamily, int pointSize)
    : m_fontFamily(std::move(fontFamily))
    , m_pointSize(pointSize)
{}

void RtfDocument::addParagraph(const QString& text, const RtfFormat& format)
{
    addParagraph(RtfParagraph{{RtfRun{text, format}}});
}

void RtfDocument::addParagraph(RtfParagraph paragraph)
{
    m_paragraphs.append(std::move(paragraph));
}

QByteArray RtfDocument::toRtf() const
{
    // The colour table is known only after every run is seen.
    QList<QRgb> colours;
    QByteArray body;
    for (const RtfParagraph& paragraph : m_paragraphs) {
        // \pard\plain resets paragraph and character formatting, so nothing from the previous
        // paragraph carries over.
        body.append("\\pard\\plain");
        for (int tab : paragraph.tabStops)
            body.append("\\tx" + QByteArray::number(tab));
        const int pointSize = paragraph.pointSize > 0 ? paragraph.pointSize : m_pointSize;
        body.append("\\f0\\fs" + QByteArray::number(pointSize * 2) + ' ');
        for (const RtfRun& run : paragraph.runs) {
            const QByteArray controls =
                runControls(run.format, colourIndex(colours, run.format.colour));
            const QByteArray text = RtfEscape(run.text);
            // A formatted run sits in its own group so its bold, size or colour end at the closing
            // brace. The space ends the last control word before the text starts.
            if (controls.isEmpty())
                body.append(text);
            else
                body.append('{' + controls + ' ' + text + '}');
        }
        body.append("\\par\n");
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fnil\\fcharset0 " +
                     RtfEscape(m_fontFamily) + ";}}\n";
    if (!colours.isEmpty()) {
        // The empty entry before the first ';' is colour 0, the automatic one.
        out.append("{\\colortbl;");
        for (QRgb rgb : colours) {
            out.append("\\red" + QByteArray::number(qRed(rgb)) + "\\green" +
                       QByteArray::number(qGreen(rgb)) + "\\blue" + QByteArray::number(qBlue(rgb)) +
                       ';');
        }
        out.append("}\n");
    }
    out.append(body);
    out.append("}\n");
    return out;
}

bool WriteRtfFile(const QString& path, const RtfDocument& document)
{
    const QByteArray bytes = document.toRtf();
    // The callback reports success only when every byte was written.
    return writeFileAtomically(
        path, [&](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

} // namespace lw
