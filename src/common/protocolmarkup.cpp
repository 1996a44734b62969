/*
 * Splits protocol markup into paragraphs and renders them two ways: into a QTextDocument for the
 * windows, and as RTF for files and the clipboard. Both outputs go through Paragraphs, which
 * splits the text with ProtocolLines, strips the heading mark and adds an empty 4-point gap
 * paragraph after each heading. This way both outputs get the same sizes, bold headings and a left
 * tab stop at 160 points.
 */
#include "common/protocolmarkup.h"

#include "common/rtfwriter.h"

#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace lw {
namespace {

const QString kFontFamily = u"Arial"_s;
constexpr int kBodyPoints = 9;
constexpr int kGapPoints = 4;
constexpr int kTabPoints = 160;
// Used with mid to drop the mark: "<tit>Results" becomes the bold heading "Results".
constexpr int kHeadingMarkLength = 5; // "<tit>"
// Text documents measure tab stops in pixels of the 96 dpi screen that font point
// sizes are resolved against.
constexpr qreal kPixelsPerPoint = 96.0 / 72.0;
// RTF measures tab stops in twips, so 160 points become 3200.
constexpr int kTwipsPerPoint = 20;

QTextCharFormat CharFormat(int points, bool bold)
{
    QTextCharFormat format;
    format.setFontFamilies({kFontFamily});
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

QTextBlockFormat BlockFormat()
{
    QTextBlockFormat format;
    // 160 points times 96/72 gives a tab stop at about 213.3 pixels.
    format.setTabPositions({QTextOption::Tab(kTabPoints * kPixelsPerPoint, QTextOption::LeftTab)});
    return format;
}

// Each line as a paragraph, in order: a heading is followed by its gap paragraph.
struct ProtocolParagraph {
    QString text;
    int points;
    bool bold;
};

QList<ProtocolParagraph> Paragraphs(const QString& text)
{
    QList<ProtocolParagraph> paragraphs;
    const QStringList lines = ProtocolLines(text);
    for (const QString& line : lines) {
        if (IsProtocolHeading(line)) {
            paragraphs.append({line.mid(kHeadingMarkLength), kBodyPoints, true});
            // The gap has no text; only its small size opens a little space below the heading.
            paragraphs.append({QString(), kGapPoints, false});
        } else {
            paragraphs.append({line, kBodyPoints, false});
        }
    }
    return paragraphs;
}

RtfDocument ProtocolRtf(const QString& markedUpText)
{
    RtfDocument document(kFontFamily, kBodyPoints);
    const QList<ProtocolParagraph> paragraphs = Paragraphs(markedUpText);
    for (const ProtocolParagraph& paragraph : paragraphs) {
        RtfParagraph out;
        out.tabStops = {kTabPoints * kTwipsPerPoint};
        out.pointSize = paragraph.points;
        // The gap paragraph gets no run at all, only its 4-point paragraph size.
        if (!paragraph.text.isEmpty()) {
            RtfFormat format;
            format.bold = paragraph.bold;
            out.runs.append(RtfRun{paragraph.text, format});
        }
        document.addParagraph(std::move(out));
    }
    return document;
}

} // namespace

bool IsProtocolHeading(const QString& line)
{
    // Only the start of the line counts: "<TIT>Summary" is a heading, "Note <tit>" is not.
    return line.startsWith(u"<tit>"_s, Qt::CaseInsensitive);
}

QStringList ProtocolLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        // "\r\n" is one break because the '\n' is stepped over. For example "a\r\nb\n" gives "a"
        // and "b", while "a\n\nb" gives "a", "" and "b".
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // After a final break, start already equals the size, so no empty last line is added.
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

void RenderProtocol(QTextDocument& document, const QString& text, bool clear)
{
    if (clear)
        document.clear();
    QTextCursor cursor(&document);
    // New paragraphs are always added after the existing text, never at an earlier cursor
    // position.
    cursor.movePosition(QTextCursor::End);
    // An empty document still has its first paragraph; it takes the first line.
    bool useCurrentBlock = document.isEmpty();
    const QList<ProtocolParagraph> paragraphs = Paragraphs(text);
    for (const ProtocolParagraph& paragraph : paragraphs) {
        const QTextCharFormat format = CharFormat(paragraph.points, paragraph.bold);
        if (useCurrentBlock) {
            // The existing empty block takes the formats directly; setBlockCharFormat gives it the
            // heading or gap size even when its text is empty.
            cursor.setBlockFormat(BlockFormat());
            cursor.setBlockCharFormat(format);
            useCurrentBlock = false;
        } else {
            // Every later paragraph opens a fresh block with the same tab stop and its own
            // character format.
            cursor.insertBlock(BlockFormat(), format);
        }
        cursor.insertText(paragraph.text, format);
    }
}

QByteArray ProtocolAsRtf(const QString& markedUpText)
{
    return ProtocolRtf(markedUpText).toRtf();
}

bool SaveProtocolAsRtf(const QString& path, const QString& markedUpText)
{
    // The RTF is built the same way as for ProtocolAsRtf, so the file and the clipboard look the
    // same.
    return WriteRtfFile(path, ProtocolRtf(markedUpText));
}

} // namespace lw
