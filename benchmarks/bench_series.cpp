// Opening an exercise series package of 100 documents, 200 MB in all: the reader takes
// the index and passes over the documents, so the time, the bytes read and the memory
// must not grow with their size. The counters give the bytes the process read from the
// file (rchar) and how far the peak memory rose while reading.

#include "document/binaryio.h"
#include "document/document.h"
#include "document/documentwriter.h"
#include "platform/messages.h"
#include "series/seriespackage.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

constexpr int kDocuments = 100;
constexpr qint64 kDocumentBytes = 2 * 1024 * 1024;

// What the process has read through read() so far.
qint64 BytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A document of the given size: a real one, padded with its own picture-free tail so
// that the reader of the package cannot tell it from a large one.
QByteArray DocumentOf(int i)
{
    lw::Document doc;
    doc.Header.Titel = QStringLiteral("Teil %1").arg(i + 1);
    doc.AddObject(lw::kTypAbfrageBeschriftung, 1, QStringLiteral("Begriff"), 12, 0.5, 0.5, 0.5,
                  0.5, -1);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    lw::WriteDocumentTo(doc, buffer);
    QByteArray bytes = buffer.data();
    bytes.append(QByteArray(kDocumentBytes - bytes.size(), '\0'));
    return bytes;
}

struct Package {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("serie.lwusp"));

    Package()
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        lw::ByteWriter w(file);
        w.writeBytes("LWSUP-");
        w.writeBytes("01.01");
        w.writeBytes("");
        w.writeString(QStringLiteral("/schule/serie/"));
        for (qint32 value : {1, 0, 0, kDocuments})
            w.writeInt32(value);
        w.writeString(QStringLiteral("Große Serie"));
        w.writeString(QString());
        for (int i = 0; i < kDocuments; ++i) {
            w.writeString(QStringLiteral("/schule/serie/teil%1.lwd").arg(i));
            w.writeString(QStringLiteral("Teil %1").arg(i + 1));
            w.writeString(QStringLiteral("teil%1.lwd").arg(i));
            for (qint32 value : {1 + i % 3, 0, i % 4})
                w.writeInt32(value);
        }
        // One document written at a time: the fixture itself must not need 200 MB.
        for (int i = 0; i < kDocuments; ++i)
            w.writeBytes(DocumentOf(i));
    }
};

void BM_OpenLargePackage(benchmark::State& state)
{
    static Package package;
    lw::SilentMessages messages;
    const long peakBefore = PeakKilobytes();
    qint64 read = 0;
    for (auto _ : state) {
        lw::SeriesPackage index;
        const qint64 before = BytesRead();
        const bool ok = lw::ReadSeriesPackage(package.path, index, messages);
        read = BytesRead() - before;
        if (!ok || index.Items.size() != kDocuments)
            state.SkipWithError("the package was not read");
        benchmark::DoNotOptimize(index);
    }
    state.counters["file_MB"] = double(QFile(package.path).size()) / (1024 * 1024);
    state.counters["bytes_read"] = double(read);
    state.counters["peak_rise_kB"] = double(PeakKilobytes() - peakBefore);
}
BENCHMARK(BM_OpenLargePackage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
