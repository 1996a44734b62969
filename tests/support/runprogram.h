#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lwtest {

// What a program run by a test left behind. exitCode is -1 when it crashed or hung.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    QString errText() const { return QString::fromUtf8(err); }
};

// Runs a program to its end (at most timeoutMs) and collects its output.
Run runProgram(const QString& program, const QStringList& args, int timeoutMs = 60000);
// The same with input on standard input, which is then closed.
Run runProgram(const QString& program, const QStringList& args, const QByteArray& input,
               int timeoutMs = 60000);

} // namespace lwtest
