/*
 * Writes bytes and messages to the standard streams, flushing after each call so the output keeps
 * its order; ConsoleMessages::ask always answers No.
 */
#include "console.h"

#include <cstdio>

namespace lwdtool {

void WriteStdout(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void WriteStderr(const QString& text)
{
    QString lines = text;
    // Turns CRLF pairs into LF, so a message never carries doubled carriage returns.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QByteArray bytes = lines.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

lw::Messages::Answer ConsoleMessages::ask(const QString& text, Buttons buttons)
{
    (void)buttons;
    WriteStderr(text);
    return Answer::No;
}

} // namespace lwdtool
