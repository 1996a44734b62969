#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace lw {

// Protocol markup: plain lines, "<tit>" at the start of a line makes a heading. Shown in
// the protocol and topic list windows, and written as RTF.
// A line of protocol markup: "<tit>" in any letter case at its start makes a heading.
bool IsProtocolHeading(const QString& line);
// The lines of a marked-up text; a final line break adds no empty line.
QStringList ProtocolLines(const QString& text);

// Renders marked-up text into the document, after what it holds unless clear is set:
// one paragraph per line in 9 pt with a tab stop at 160 pt so that the values after the
// labels line up; a heading in bold followed by a small 4 pt gap.
void RenderProtocol(QTextDocument& document, const QString& text, bool clear);

// The same text as RTF with the same look, for files and the clipboard.
QByteArray ProtocolAsRtf(const QString& markedUpText);
// Writes it to path; the old file survives a failed write. False on failure.
bool SaveProtocolAsRtf(const QString& path, const QString& markedUpText);

} // namespace lw
