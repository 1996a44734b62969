/*
 * Moves note text between a QTextDocument and the RTF structures. SetNoteContent writes each
 * RtfParagraph as one block of formatted runs, and NoteAsRtf reads blocks and fragments back into
 * an RtfDocument. charFormat and rtfFormat translate the format of a single run in each direction.
 */
#include "notetext.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace lw {
namespace {

QTextCharFormat charFormat(const RtfFormat& f)
{
    QTextCharFormat format;
    format.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(f.italic);
    format.setFontUnderline(f.underline);
    // A point size of 0 means no size was given, so none is set and the document's own size
    // applies.
    if (f.pointSize > 0)
        format.setFontPointSize(f.pointSize);
    if (f.colour.isValid())
        format.setForeground(f.colour);
    return format;
}

RtfFormat rtfFormat(const QTextCharFormat& format)
{
    RtfFormat f;
    // Any weight from DemiBold upwards counts as bold, so a semi-bold run is written as bold
    // rather than lost.
    f.bold = format.fontWeight() >= QFont::DemiBold;
    f.italic = format.fontItalic();
    f.underline = format.fontUnderline();
    // Only a size set on the fragment itself is taken; an inherited size leaves the RtfFormat
    // default.
    if (format.hasProperty(QTextFormat::FontPointSize))
        f.pointSize = qRound(format.fontPointSize());
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
        f.colour = format.foreground().color();
    return f;
}

} // namespace

void SetNoteContent(QTextDocument& note, const RtfContent& content)
{
    // The document is cleared first, so the content replaces what the note held.
    note.clear();
    QTextCursor cursor(&note);
    // The edit block turns the whole insertion into a single undo step.
    cursor.beginEditBlock();
    bool first = true;
    for (const RtfParagraph& p : content.paragraphs) {
        // The cleared document already has one block, so a new block is inserted only before the
        // second and each later paragraph.
        if (!first)
            cursor.insertBlock();
        first = false;
        for (const RtfRun& run : p.runs)
            cursor.insertText(run.text, charFormat(run.format));
    }
    cursor.endEditBlock();
}

void SetNotePlainText(QTextDocument& note, const QString& text)
{
    note.setPlainText(text);
}

RtfDocument NoteAsRtf(const QTextDocument& note, const QString& fontFamily, int pointSize)
{
    RtfDocument doc(fontFamily, pointSize);
    // Each block becomes a paragraph, including an empty one, so blank lines survive the round
    // trip.
    for (QTextBlock block = note.begin(); block.isValid(); block = block.next()) {
        RtfParagraph paragraph;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            QString text = fragment.text();
            // Soft line breaks are paragraph breaks in the file.
            text.replace(QChar::LineSeparator, u'\n');
            text.replace(QChar::ParagraphSeparator, u'\n');
            paragraph.runs.append(RtfRun{text, rtfFormat(fragment.charFormat())});
        }
        doc.addParagraph(paragraph);
    }
    return doc;
}

} // namespace lw
