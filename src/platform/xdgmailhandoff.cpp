#include "platform/xdgmailhandoff.h"

#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace lw {

QStringList XdgMailHandOff::Arguments(const QString& subject, const QString& body,
                                      const QStringList& attachments)
{
    QStringList arguments{u"--subject"_s, subject, u"--body"_s, body};
    for (const QString& file : attachments)
        arguments << u"--attach"_s << file;
    return arguments;
}

int XdgMailHandOff::sendMail(const QString& subject, const QString& body,
                             const QStringList& attachments)
{
    if (!m_program)
        m_program = QStandardPaths::findExecutable(u"xdg-email"_s);
    if (m_program->isEmpty())
        return 1;
    // The arguments go to the program as they are, never through a shell, so quotes and
    // blanks in a path or the body mean nothing special. Like the compose window it
    // opens, the hand-off blocks until the mail program has the message.
    QProcess process;
    process.setProgram(*m_program);
    process.setArguments(Arguments(subject, body, attachments));
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted() || !process.waitForFinished(-1))
        return 1;
    if (process.exitStatus() != QProcess::NormalExit)
        return 1;
    return process.exitCode();
}

} // namespace lw
