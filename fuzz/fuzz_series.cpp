// Feeds arbitrary bytes to the series package reader and to the reading of every
// document it finds inside. Beyond "no crash, no hang, no runaway allocation" it checks
// what the runs rely on: an accepted package names no more items than its bytes can
// hold, every document lies inside the file after its length prefix and before the next
// one, and a document read stays within its own bytes, whatever lies around it.

#include "document/document.h"
#include "document/documenthost.h"
#include "document/documentreader.h"
#include "editors/layouts.h"
#include "platform/messages.h"
#include "series/seriespackage.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// Reading runs the type layouts, as in the program.
class FuzzHost final : public lw::DocumentHost {
public:
    FuzzHost()
        : DocumentHost(lw::RunDocumentLayout)
    {}
};

QString inputPath()
{
    static const QString path = []() -> QString {
        QString dir = qEnvironmentVariable("LERNWERK_FUZZ_INPUT_DIR");
        if (dir.isEmpty()) {
            const QFileInfo shm(QStringLiteral("/dev/shm"));
            dir = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
        }
        return dir +
               QStringLiteral("/lernwerk-fuzz-%1.lwusp").arg(QCoreApplication::applicationPid());
    }();
    return path;
}

void removeInputFile()
{
    QFile::remove(inputPath());
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_series: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

void storeInput(const char* data, qsizetype size)
{
    QFile file(inputPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data, size) != size ||
        !file.flush())
        fail("cannot write the input file");
}

} // namespace

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    (void)argc;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    static QGuiApplication* app = new QGuiApplication(qtArgc, qtArgv);
    (void)app;
    inputPath();
    std::atexit(removeInputFile);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto length = static_cast<qint64>(size);
    storeInput(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    lw::SilentMessages messages;
    lw::SeriesPackage package;
    if (!lw::ReadSeriesPackage(inputPath(), package, messages))
        return 0;
    // Each item needs a record of at least five numbers and its document's length prefix.
    if (package.Items.size() * 24 > length)
        fail("more items than the package can hold");
    qint64 end = 0;
    for (const lw::UebungsserieDokTyp& item : std::as_const(package.Items)) {
        if (item.DokLaenge < 0 || item.DokOffset < end + 4 ||
            item.DokOffset + item.DokLaenge > length)
            fail("a document lies outside its place in the package");
        end = item.DokOffset + item.DokLaenge;

        lw::Document doc;
        FuzzHost host;
        const bool read = lw::ReadDocument(doc, inputPath(), false, item.DokOffset, messages, host,
                                           item.DokLaenge);
        lw::HeaderDataTyp header;
        const bool headerRead =
            lw::ReadHeaderAt(inputPath(), item.DokOffset, item.DokLaenge, header);
        if (read && (!headerRead || header.Titel != doc.Header.Titel ||
                     header.DokTyp != doc.Header.DokTyp))
            fail("the header of an embedded document reads differently alone");
    }
    return 0;
}
