#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace lw {

class Messages;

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

// "20240131-142501-NAME-0.rtf": the protocol file of this computer at this moment. The
// computer name comes from the network, so whatever could leave the folder (path
// separators, "..", characters a file name cannot hold) is replaced by "_".
QString AutoProtocolFileName(const QDateTime& now, const QString& computerName, int counter);
// "email-lwdprotokoll-20240131-142501-0.rtf": the copy handed to the mail program.
QString MailProtocolFileName(const QDateTime& now, int counter);

// The write error of a protocol file, followed after an empty line by the consequence
// (what was not done) when there is one.
QString ProtocolWriteError(const QString& path, const QString& consequence = {});

// Saves the protocol into the protocol folder under the first free name of this
// computer and second. On failure shows the write error and returns false.
bool SaveProtocolAutomatically(const QString& markedUp, const QString& folder,
                               const QString& computerName, const QDateTime& now,
                               Messages& messages);

// Saves the copy for the mail program; the path written, or an empty string after the
// write error was shown.
QString SaveProtocolForMail(const QString& markedUp, const QString& folder, const QDateTime& now,
                            Messages& messages);

} // namespace lw
