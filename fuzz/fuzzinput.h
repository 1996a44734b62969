#pragma once

// What the fuzz targets share: the file each input is stored in, the failure that stops
// the run, and a document host that runs the type layouts as the program does.

#include "document/documenthost.h"
#include "editors/layouts.h"

#include <cstdio>
#include <cstdlib>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

namespace fuzzinput {

// Reading runs the type layouts, as in the program, so they meet the damaged files too.
class FuzzHost final : public lw::DocumentHost {
public:
    FuzzHost()
        : DocumentHost(lw::RunDocumentLayout)
    {}
};

// One file per process, so parallel fuzzers on one machine do not meet. It goes to
// LERNWERK_FUZZ_INPUT_DIR when set (scripts/fuzz points it at its own temporary folder,
// which also takes away the file a crash leaves behind), else to memory when it can.
// The first call fixes the name; extension is that of the files the target reads.
inline QString InputPath(const char* extension = nullptr)
{
    static const QString path = [extension]() -> QString {
        QString dir = qEnvironmentVariable("LERNWERK_FUZZ_INPUT_DIR");
        if (dir.isEmpty()) {
            const QFileInfo shm(QStringLiteral("/dev/shm"));
            dir = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
        }
        return dir + QStringLiteral("/lernwerk-fuzz-%1.%2")
                         .arg(QCoreApplication::applicationPid())
                         .arg(QString::fromLatin1(extension ? extension : "bin"));
    }();
    return path;
}

inline void RemoveInputFile()
{
    QFile::remove(InputPath());
}

[[noreturn]] inline void Fail(const char* target, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::fflush(stderr);
    std::abort();
}

inline void StoreInput(const char* data, qsizetype size)
{
    QFile file(InputPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data, size) != size ||
        !file.flush())
        Fail("fuzz", "cannot write the input file");
}

// The Qt application the readers need, and the input file's name (extension: that of the
// files the target reads), removed again at the end.
inline void Initialize(int* argc, char*** argv, const char* extension)
{
    (void)argc;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt gets its own argument list: it must not take libFuzzer's options away.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    // Lives for the whole process; held by a static so it is no leak.
    static QGuiApplication* app = new QGuiApplication(qtArgc, qtArgv);
    (void)app;
    // The path first, so that it outlives the handler that removes the file.
    InputPath(extension);
    std::atexit(RemoveInputFile);
}

} // namespace fuzzinput

// Fontconfig keeps part of its configuration unreachable once Qt has loaded it; that is
// not ours to find. Defined here, not inline: the sanitizer runtime looks the function up,
// and each target is one source file that includes this once.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
