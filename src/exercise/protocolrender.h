#pragma once

#include "common/protocolmarkup.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace lw {

class Messages;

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
