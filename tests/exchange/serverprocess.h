#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace lwtest {

// The exchange server started as its own program on a loopback port the system picks;
// stopped when the object goes.
class ServerProcess {
public:
    ServerProcess(const QString& program, const QStringList& arguments);
    ~ServerProcess();

    bool started() const { return m_port > 0; }
    int port() const { return m_port; }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_port); }
    // The most memory the server held so far, in kB ("VmHWM").
    qint64 peakMemoryKb() const;
    QString errors();

private:
    QProcess m_process;
    int m_port = 0;
};

// Runs the program to its end and returns what it printed; empty on failure.
QString runServerCommand(const QString& program, const QStringList& arguments);

} // namespace lwtest
