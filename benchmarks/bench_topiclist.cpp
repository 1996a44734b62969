// Building the topic list of a large folder: 1000 documents, each with a base picture
// of about 2 MB. Only the headers may be read, so the figure must stay far below a
// second however large the pictures are.
//
// The folder is made once in /tmp and reused: delete it to make it anew.

#include "benchsupport.h"
#include "document/document.h"
#include "document/documentwriter.h"
#include "mainwindow/topiclist.h"

#include <benchmark/benchmark.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

namespace {

constexpr int kDocuments = 1000;
constexpr qint64 kMinPictureBytes = 2'000'000;
const QString kFolder = QStringLiteral("/tmp/lernwerk-bench-topics/");
// Every file carries this title with its number written over the zeros.
const QByteArray kTitlePattern = "Thema 0000";

// Noise does not compress, so the picture keeps its size inside the file.
QImage noisePicture()
{
    QImage image(1000, 700, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xFF000000u | (mix(quint32(y * image.width() + x)) & 0xFFFFFFu);
    }
    return image;
}

QString fileName(int i)
{
    return kFolder + QStringLiteral("thema%1.lwd").arg(i, 4, 10, QLatin1Char('0'));
}

bool folderReady()
{
    const QStringList names = QDir(kFolder).entryList({QStringLiteral("*.lwd")}, QDir::Files);
    return names.size() == kDocuments &&
           QFileInfo(fileName(kDocuments - 1)).size() > kMinPictureBytes;
}

// One document written by our writer; the others are copies with their own title, so
// the folder is made in seconds rather than by encoding a thousand pictures.
bool makeFolder()
{
    if (folderReady())
        return true;
    if (!QDir().mkpath(kFolder))
        return false;
    lw::Document doc;
    doc.NewDocument();
    doc.Header.Titel = QString::fromLatin1(kTitlePattern);
    doc.Basisbild = noisePicture();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!lw::WriteDocumentTo(doc, buffer))
        return false;
    QByteArray bytes = buffer.data();
    const qsizetype at = bytes.indexOf(kTitlePattern);
    if (at < 0 || bytes.size() < kMinPictureBytes)
        return false;
    for (int i = 0; i < kDocuments; ++i) {
        bytes.replace(at + 6, 4, QByteArray::number(i).rightJustified(4, '0'));
        QFile file(fileName(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return folderReady();
}

void BM_BuildTopicList(benchmark::State& state)
{
    if (!makeFolder()) {
        state.SkipWithError("could not make the document folder");
        return;
    }
    int count = 0;
    for (auto _ : state) {
        lw::TopicList list;
        list.Build(kFolder, kFolder + QStringLiteral("thema0500.lwd"));
        count = list.count();
        benchmark::DoNotOptimize(list.current());
    }
    if (count != kDocuments)
        state.SkipWithError("not every document was listed");
    state.counters["documents"] = count;
    state.counters["MB in folder"] =
        double(QFileInfo(fileName(0)).size()) * kDocuments / (1024.0 * 1024.0);
}
BENCHMARK(BM_BuildTopicList)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
