/*
 * Runs an external program through QProcess, can feed it standard input and waits for it to
 * finish; the form without input passes an empty array.
 */
#include "runprogram.h"

#include <QProcess>

namespace lwtest {

Run runProgram(const QString& program, const QStringList& args, int timeoutMs)
{
    return runProgram(program, args, QByteArray(), timeoutMs);
}

Run runProgram(const QString& program, const QStringList& args, const QByteArray& input,
               int timeoutMs)
{
    QProcess process;
    process.start(program, args);
    if (!input.isEmpty())
        process.write(input);
    // The write channel is closed even when there is no input. A program that reads standard input
    // then sees its end instead of waiting until the timeout.
    process.closeWriteChannel();
    Run run;
    // On a timeout or a crash the process is killed and reaped. The default Run is returned, with
    // exitCode -1 and no output.
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace lwtest
