/*
 * Launches the exchange server as a child process, learns its port from the first line the server
 * prints, and stops it when the object is destroyed, with terminate first and kill if that does
 * not end it. The peak memory comes from the Linux /proc status file, and runServerCommand runs a
 * program to its end for its trimmed output.
 */
#include "serverprocess.h"

#include <QFile>
#include <QRegularExpression>

namespace lwtest {

ServerProcess::ServerProcess(const QString& program, const QStringList& arguments)
{
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(10000))
        return;
    QByteArray out;
    // Reading stops at the first newline or after 20 seconds without output; with no "Port N"
    // match m_port stays 0, so started() is false.
    while (!out.contains('\n') && m_process.waitForReadyRead(20000))
        out += m_process.readAllStandardOutput();
    const auto match = QRegularExpression(QStringLiteral("Port (\\d+)")).match(QString::fromUtf8(out));
    if (match.hasMatch())
        m_port = match.captured(1).toInt();
}

ServerProcess::~ServerProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
}

qint64 ServerProcess::peakMemoryKb() const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const auto match = QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+)"))
                           .match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

QString ServerProcess::errors()
{
    return QString::fromUtf8(m_process.readAllStandardError());
}

QString runServerCommand(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace lwtest
