#pragma once

#include <functional>
#include <QString>

namespace lw {

class MailHandOff;
class MainState;
class Messages;

// The subject and the body of a mailed document: the file's name without its folder,
// a short note about the program and its web address, lines ended by CR LF.
QString DocumentMailSubject();
QString DocumentMailBody(const QString& documentPath, const QString& webAddress);

// "Per E-Mail versenden...": a changed Document is offered for saving first (Cancel
// ends the command), a Document without a file cannot be sent, then confirm shows the
// file to be attached and may end the command. The document's full path goes to the
// mail program quoted, so blanks and commas arrive whole. Returns the hand-off's result,
// or -1 when nothing was handed over.
int MailCurrentDocument(MainState& state, MailHandOff& mail, Messages& messages,
                        const std::function<bool(const QString& path)>& confirm);

} // namespace lw
