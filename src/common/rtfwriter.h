#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

namespace lw {

// How a run of text looks. An invalid colour and a point size of 0 mean the
// document's defaults.
struct RtfFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int pointSize = 0;
    QColor colour;
};

struct RtfRun {
    QString text; // '\t' becomes a tab, '\n' a paragraph break; '\r' is dropped
    RtfFormat format;
};

struct RtfParagraph {
    QList<RtfRun> runs;
    QList<int> tabStops = {}; // left tab stops in twips from the left margin
    // The paragraph's own size, its end mark included, so that an empty paragraph can
    // make a small gap; 0 means the document's size.
    int pointSize = 0;
};

// A rich-text document of paragraphs made of formatted runs, written as RTF that word
// processors on every platform read. The text is stored as Windows-1252 like the rest
// of our files; characters outside it are written as Unicode escapes with a '?' for
// readers that do not know them.
class RtfDocument {
public:
    explicit RtfDocument(QString fontFamily = QStringLiteral("Arial"), int pointSize = 11);

    void addParagraph(const QString& text, const RtfFormat& format = {});
    void addParagraph(RtfParagraph paragraph);
    const QList<RtfParagraph>& paragraphs() const { return m_paragraphs; }

    QByteArray toRtf() const;

private:
    QString m_fontFamily;
    int m_pointSize;
    QList<RtfParagraph> m_paragraphs;
};

// The text as it stands inside an RTF group: backslash and braces escaped, bytes from
// 0x80 up as \'xx, tabs and line breaks as control words.
QByteArray RtfEscape(const QString& text);

// Writes the document to path; the old file survives a failed write. False on failure.
bool WriteRtfFile(const QString& path, const RtfDocument& document);

} // namespace lw
