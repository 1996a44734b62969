/*
 * RunCommand hands the parsed command line to one runner per command, and each runner returns
 * kExitOk or kExitFailure as the process exit code. Most runners first load the document through
 * readDocument, which either lays the objects out or leaves them as stored. They then print a
 * summary or JSON to standard output, or write a new file. The core's errors reach standard error
 * through a ConsoleMessages created inside each call. Runners read line.files with at(), so the
 * command line must carry as many files as the command uses.
 */
#include "commands.h"
#include "board/picturewriter.h"
#include "board/sheets.h"
#include "editors/layouts.h"

#include "console.h"
#include "document/document.h"
#include "document/documenthost.h"
#include "document/documentreader.h"
#include "document/documentwriter.h"
#include "document/fileerrors.h"
#include "mainwindow/batchprotection.h"
#include "pictures/scaledocument.h"
#include "platform/keychainsecretstore.h"
#include "documentjson.h"
#include "infotext.h"
#include "netcommands.h"
#include "render.h"
#include "seriescommands.h"
#include "worksheetcommand.h"

#include <cstdio>
#include <QImageWriter>
#include <QTextStream>

namespace lwdtool {

namespace {

// Leaves the objects exactly as the file stored them.
class RawDocumentHost final : public lw::DocumentHost {
public:
    // Does nothing, so the objects keep the positions and sizes read from the file; raw dumps and
    // resaving rely on this.
    void runLayout(lw::Document& doc, bool createObjects) override
    {
        (void)doc;
        (void)createObjects;
    }
};

// The offset tells the reader where an embedded document begins inside the file.
bool readDocument(lw::Document& doc, const QString& path, bool raw, qint64 offset)
{
    ConsoleMessages messages;
    RawDocumentHost rawHost;
    lw::DocumentHost layoutHost{lw::RunDocumentLayout};
    // The cast gives both branches of the conditional the common base type, so either host binds
    // to the same reference.
    lw::DocumentHost& host = raw ? static_cast<lw::DocumentHost&>(rawHost) : layoutHost;
    return lw::ReadDocument(doc, path, false, offset, messages, host);
}

// Loads with layout and prints the one-line summary followed by a newline.
int runInfo(const QString& path)
{
    lw::Document doc;
    if (!readDocument(doc, path, false, 0))
        return kExitFailure;
    WriteStdout(DocumentSummary(doc).toUtf8() + '\n');
    return kExitOk;
}

// Reads only the header and the magic bytes, not the objects or pictures.
int runHeader(const QString& path)
{
    lw::HeaderDataTyp header;
    QByteArray magic;
    if (!lw::ReadHeader(path, header, &magic))
        return kExitFailure;
    WriteStdout(HeaderToJson(header, magic));
    return kExitOk;
}

// With raw set, the JSON shows the objects as stored rather than after layout.
int runDump(const QString& path, bool raw, qint64 offset)
{
    lw::Document doc;
    if (!readDocument(doc, path, raw, offset))
        return kExitFailure;
    WriteStdout(DocumentToJson(doc));
    return kExitOk;
}

int runResave(const QString& in, const QString& out)
{
    lw::Document doc;
    // Reads raw, so the written file carries the objects exactly as read, not re-laid out.
    if (!readDocument(doc, in, true, 0))
        return kExitFailure;
    ConsoleMessages messages;
    return lw::WriteDocument(doc, out, messages) ? kExitOk : kExitFailure;
}

// The pictures shrunk as "Bilder herunterskalieren" does; prints how many.
int runScalePictures(const QString& in, const QString& out)
{
    lw::Document doc;
    if (!readDocument(doc, in, false, 0))
        return kExitFailure;
    ConsoleMessages messages;
    const int scaled = lw::ScaleDocumentPictures(doc, false, messages, lw::RunDocumentLayout);
    // The count is printed only after the write succeeds; a failed write prints nothing to
    // standard output.
    if (!lw::WriteDocument(doc, out, messages))
        return kExitFailure;
    WriteStdout(QByteArray::number(scaled) + '\n');
    return kExitOk;
}

int runRender(const CommandLine& line)
{
    lw::Document doc;
    if (!readDocument(doc, line.files.at(0), false, 0))
        return kExitFailure;
    const QImage view = RenderView(doc, {QSize(line.width, line.height), line.uncover, line.mode});
    QImageWriter writer(line.out, "png");
    // An empty render and a failed PNG write both give the same unwritable-file message for the
    // output path.
    if (view.isNull() || !writer.write(view)) {
        WriteStderr(lw::FileUnwritableMessage(line.out));
        return kExitFailure;
    }
    return kExitOk;
}

// A board sheet as the blackboard makes it, in the given size.
int runSheet(const CommandLine& line)
{
    // Reads no document; only the size and the sheet request count.
    const QImage sheet = lw::MakeSheet(QSize(line.width, line.height), line.sheet);
    ConsoleMessages messages;
    return lw::WritePicture(sheet, line.out, messages) ? kExitOk : kExitFailure;
}

// One line from standard input goes to the keyring; an empty line removes the password.
// The password never appears on the command line, where other users could see it.
int runBatchPassword()
{
    QTextStream in(stdin);
    // At the end of input readLine returns an empty string, so an empty input also removes the
    // password.
    const QString password = in.readLine();
    lw::KeychainSecretStore store;
    // If the keyring is unavailable, neither remove nor write runs; an unavailable keyring and a
    // failed write or remove give the same message.
    const bool done = store.available() &&
                      (password.isEmpty() ? store.remove(lw::kStapelBilderPasswortName)
                                          : store.write(lw::kStapelBilderPasswortName, password));
    if (!done) {
        WriteStderr(QStringLiteral("Der Schlüsselbund des Systems steht nicht zur Verfügung; "
                                   "das Passwort wurde nicht gespeichert.\n"));
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace

int RunCommand(const CommandLine& line)
{
    switch (line.command) {
    case Command::Help:
        WriteStdout(UsageText().toUtf8() + '\n');
        return kExitOk;
    case Command::Info:
        return runInfo(line.files.at(0));
    case Command::Header:
        return runHeader(line.files.at(0));
    case Command::Dump:
        return runDump(line.files.at(0), line.raw, line.offset);
    case Command::Resave:
        return runResave(line.files.at(0), line.files.at(1));
    case Command::ScalePictures:
        return runScalePictures(line.files.at(0), line.files.at(1));
    case Command::Render:
        return runRender(line);
    case Command::Sheet:
        return runSheet(line);
    case Command::BatchPassword:
        return runBatchPassword();
    case Command::NetInitiate:
        return RunNetInitiate(line);
    case Command::NetJoin:
        return RunNetJoin(line);
    case Command::SeriesInfo:
        return RunSeriesInfo(line.files.at(0));
    case Command::SeriesPack:
        return RunSeriesPack(line.files.at(0), line.out, line.mode, line.title);
    // The braces give doc a scope of its own inside the switch.
    case Command::Worksheet: {
        lw::Document doc;
        if (!readDocument(doc, line.files.at(0), false, 0))
            return kExitFailure;
        return RunWorksheet(doc, line);
    }
    }
    // Reached only when the command holds a value outside the enumerators.
    return kExitUsage;
}

} // namespace lwdtool
