#include "platform/xdgopen.h"

#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace lw {

QString XdgOpen::Argument(const QUrl& url)
{
    return url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
}

bool XdgOpen::open(const QUrl& url) const
{
    if (!url.isValid())
        return false;
    const QString program = QStandardPaths::findExecutable(u"xdg-open"_s);
    if (program.isEmpty())
        return false;
    // Never through a shell: the address is one argument, whatever it holds.
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments({Argument(url)});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (process->waitForFinished(m_handOverMs)) {
        const bool taken =
            process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        delete process;
        return taken;
    }
    // The handler runs in xdg-open's place. It must outlive this call and even the
    // program (deleting a running QProcess would kill the pupil's browser), so the
    // object goes only once the process has ended.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
}

} // namespace lw
