/*
 * Runs LibreOffice's soffice headless to convert files, so tests can read back what a word
 * processor sees, and derives the text expected from a protocol. The converted output and a
 * separate user profile both go under the caller's work folder. RtfAsPlainText builds on
 * ConvertWithWordProcessor, and both report failures through an optional error string.
 */
#include "support/wordprocessor.h"

#include "support/runprogram.h"
#include "support/tempfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace lwtest {

namespace {

// Searches PATH again on every call, so a program put on PATH later is found too.
QString Soffice()
{
    return QStandardPaths::findExecutable(u"soffice"_s);
}

} // namespace

bool HaveWordProcessor()
{
    return !Soffice().isEmpty();
}

QString ConvertWithWordProcessor(const QString& path, const QString& format, const QString& workDir,
                                 QString* error, const QString& inFilter)
{
    const QDir work(workDir);
    const QString out = work.filePath(u"converted"_s);
    QStringList arguments{u"-env:UserInstallation=file://"_s + work.filePath(u"profile"_s),
                          u"--headless"_s};
    if (!inFilter.isEmpty())
        arguments << u"--infilter="_s + inFilter;
    arguments << u"--convert-to"_s << format << u"--outdir"_s << out << path;
    const Run run = runProgram(Soffice(), arguments, 60000);
    // The extension is the part of format before the first colon: "txt:Text (encoded):UTF8" gives
    // txt, and "fodt" gives fodt.
    const QString extension = format.section(u':', 0, 0);
    // The expected output keeps the input's complete base name, so a.b.rtf is looked for as
    // converted/a.b.txt.
    const QString converted =
        QDir(out).filePath(QFileInfo(path).completeBaseName() + u'.' + extension);
    // Success needs both exit code 0 and the file. A timeout or crash appears in the message as
    // exit code -1.
    if (run.exitCode != 0 || !QFileInfo::exists(converted)) {
        if (error)
            *error = u"LibreOffice failed (%1): %2"_s.arg(run.exitCode).arg(run.errText());
        return {};
    }
    return converted;
}

QString RtfAsPlainText(const QString& rtfPath, const QString& workDir, QString* error)
{
    const QString converted =
        ConvertWithWordProcessor(rtfPath, u"txt:Text (encoded):UTF8"_s, workDir, error);
    if (converted.isEmpty())
        return {};
    QByteArray text = readFile(converted);
    // A UTF-8 byte-order mark, if there is one, is removed before decoding.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    return QString::fromUtf8(text).replace(u"\r\n"_s, u"\n"_s);
}

QString ProtocolAsWordProcessorText(const QString& markup)
{
    // The input is split on CR LF only. For example, "<tit>A\r\nb\r\n" builds "A\n\nb\n\n", and
    // the final chop leaves "A\n\nb\n".
    QString text;
    for (const QString& line : markup.split(QStringLiteral("\r\n"))) {
        // The <tit> mark is matched case-insensitively and cut off as five characters.
        if (line.startsWith(QStringLiteral("<tit>"), Qt::CaseInsensitive))
            text += line.mid(5) + QStringLiteral("\n\n");
        else
            text += line + u'\n';
    }
    text.chop(1); // the split leaves an empty piece after the last CR LF
    return text;
}

} // namespace lwtest
