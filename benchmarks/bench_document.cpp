// Reading and writing a large document against the PNG codec alone: a 4000 x 3000
// photo as base picture and 200 objects, 40 of them with pictures of their own. The
// difference between ours and Qt's codec on the same pictures is what the file format
// costs on top of the pictures; the closing summary divides ours by Qt's. Writing a
// file is set against Qt writing the same pictures into a file, so both pay for the disk.
//
// The machine's noise is of the order of the difference; scripts/bench runs it with
// repetitions in random order, which is what numbers worth quoting need.

#include "benchsupport.h"
#include "document/document.h"
#include "document/documenthost.h"
#include "document/documentreader.h"
#include "document/documentwriter.h"
#include "editors/layouts.h"
#include "platform/messages.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QList>
#include <QTemporaryDir>

namespace {

// The base picture is 4000 × 3000, twelve million pixels, which dominates the bytes of both the
// document and the PNG set.
constexpr int kBaseWidth = 4000;
constexpr int kBaseHeight = 3000;
// The 200 objects fill a 20 × 10 grid. Forty of them get a 200 × 150 picture of their own.
constexpr int kObjectCount = 200;
constexpr int kPictureWidth = 200;
constexpr int kPictureHeight = 150;
// The quality the document writer hands to Qt's PNG writer.
constexpr int kPngQuality = 50;
// Every benchmark runs exactly five iterations, so one slow disk write weighs a fifth of the
// reported mean.
constexpr int kIterations = 5;

// Two lines joined by CR LF, so every label has a line break to store.
QString labelText(int i)
{
    return QStringLiteral("Begriff %1\r\nmit einer zweiten Zeile für die Erklärung").arg(i);
}

// A heading plus six paragraphs, each after CR LF, with quotes, commas and umlauts, so the writer
// gets long text that is not plain ASCII.
QString infoText(int i)
{
    QString text = QStringLiteral("Infopunkt %1:").arg(i);
    for (int line = 0; line < 6; ++line)
        text += QStringLiteral("\r\nHier steht ein längerer Absatz mit \"Anführungszeichen\", "
                               "Kommas und Umlauten (äöüß), wie ihn Lehrkräfte schreiben.");
    return text;
}

// Builds the document once and writes it to a temporary file for the read benchmark. It also
// encodes the same 41 pictures with Qt's PNG writer as the baseline. ok is false if any of these
// steps failed.
struct Fixture {
    Fixture()
    {
        doc.Header.Titel = QStringLiteral("Großes Foto mit vielen Objekten");
        doc.Header.Autor = QStringLiteral("Benchmark");
        doc.Basisbild = photoLike(kBaseWidth, kBaseHeight, 1, false);
        pictures.append(doc.Basisbild);
        int pictureCount = 0;
        for (int i = 0; i < kObjectCount; ++i) {
            // Grid position from the index. For i = 47: column 7 gives x = 0.35, row 2 gives y =
            // 0.2. A box of 0.04 × 0.03 is smaller than the 0.05 × 0.1 cell, so no two boxes
            // overlap.
            const double x = (i % 20) / 20.0;
            const double y = (i / 20) / 10.0;
            qint32 typ = lw::kTypAbfrageBeschriftung;
            QString text = labelText(i);
            // Per ten indices: 0, 1 and 4 stay query labels, 2 and 6 are fixed labels, 3 and 7
            // info points, 8 a link, and 5 and 9 pictures. Over 200 objects that gives 60, 40, 40,
            // 20 and 40.
            switch (i % 10) {
            case 2:
            case 6:
                typ = lw::kTypFixeBeschriftung;
                break;
            case 3:
            case 7:
                typ = lw::kTypInfopunkt;
                text = infoText(i);
                break;
            case 8:
                typ = lw::kTypLink;
                text = QStringLiteral("https://example.org/seite/%1").arg(i);
                break;
            case 5:
            case 9:
                typ = lw::kTypFixesBild;
                text.clear();
                break;
            default:
                break;
            }
            const int index =
                doc.AddObject(typ, 0, text, 12, x, y, x + 0.04, y + 0.03, i % 7 == 0 ? i : -1);
            lw::ObjDataTyp& o = doc.Objektliste[index];
            if (typ == lw::kTypFixesBild) {
                // A few with a soft transparent edge, as cut-out pictures have.
                const bool alpha = pictureCount % 4 == 0;
                o.Bild = photoLike(kPictureWidth, kPictureHeight, quint32(100 + i), alpha);
                o.BildKenn = QStringLiteral("Bild%1").arg(pictureCount);
                pictures.append(o.Bild);
                ++pictureCount;
            }
            if (typ == lw::kTypInfopunkt)
                o.PktCap = QStringLiteral("Info");
        }

        readPath = dir.filePath(QStringLiteral("lesen.lwd"));
        writePath = dir.filePath(QStringLiteral("schreiben.lwd"));
        lw::SilentMessages messages;
        // Short-circuits, so nothing is written without a temporary directory. The size below is
        // then taken of a missing file and reads 0.
        ok = dir.isValid() && lw::WriteDocument(doc, readPath, messages);
        fileBytes = QFileInfo(readPath).size();

        // Each picture gets its own buffer and writer, so pngs holds 41 separate PNG files that
        // the decode benchmark reads one by one. pngBytes is their total.
        for (const QImage& picture : std::as_const(pictures)) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "png");
            writer.setQuality(kPngQuality);
            ok = ok && writer.write(picture);
            pngBytes += png.size();
            pngs.append(png);
        }
    }

    lw::Document doc;
    QList<QImage> pictures; // the base picture first, then the objects' in list order
    QList<QByteArray> pngs; // the same pictures as Qt's PNG writer makes them
    QTemporaryDir dir;
    QString readPath;
    QString writePath;
    // Size of the file at readPath, used as the MB figure of the read benchmark.
    qint64 fileBytes = 0;
    qint64 pngBytes = 0;
    bool ok = false;
};

// Reports bytes in units of 1024 × 1024, so 3,145,728 bytes shows as 3.0 MB.
void setMegabytes(benchmark::State& state, qint64 bytes)
{
    state.counters["MB"] = double(bytes) / (1024.0 * 1024.0);
}

void BM_WriteDocument(benchmark::State& state)
{
    // Without a fixture the benchmark returns before its loop, so nothing is timed.
    Fixture* prepared = PreparedFixture<Fixture>(state);
    if (!prepared)
        return;
    Fixture& f = *prepared;
    lw::SilentMessages messages;
    for (auto _ : state) {
        // Every iteration overwrites the same writePath, so the figure afterwards is the size of
        // the last write.
        if (!lw::WriteDocument(f.doc, f.writePath, messages)) {
            state.SkipWithError("WriteDocument failed");
            break;
        }
    }
    setMegabytes(state, QFileInfo(f.writePath).size());
}

// The same bytes into memory: the writer without the safe file replacement.
void BM_WriteDocumentToBuffer(benchmark::State& state)
{
    Fixture* prepared = PreparedFixture<Fixture>(state);
    if (!prepared)
        return;
    Fixture& f = *prepared;
    qint64 size = 0;
    for (auto _ : state) {
        // A fresh array per iteration, so growing it is part of the timed work, as in the Qt
        // memory benchmark.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!lw::WriteDocumentTo(f.doc, buffer)) {
            state.SkipWithError("WriteDocumentTo failed");
            break;
        }
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    setMegabytes(state, size);
}

void BM_QtEncodePictures(benchmark::State& state)
{
    Fixture* prepared = PreparedFixture<Fixture>(state);
    if (!prepared)
        return;
    Fixture& f = *prepared;
    qint64 size = 0;
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // All 41 pictures are written back to back into one buffer, and size is its total length.
        // A failed write marks the benchmark, but the loop goes on.
        for (const QImage& picture : std::as_const(f.pictures)) {
            QImageWriter writer(&buffer, "png");
            writer.setQuality(kPngQuality);
            if (!writer.write(picture))
                state.SkipWithError("QImageWriter failed");
        }
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    setMegabytes(state, size);
}

// The anchor of writing a file: the same pictures encoded into a file.
void BM_QtEncodePicturesToFile(benchmark::State& state)
{
    Fixture* prepared = PreparedFixture<Fixture>(state);
    if (!prepared)
        return;
    Fixture& f = *prepared;
    const QString path = f.dir.filePath(QStringLiteral("bilder.png"));
    for (auto _ : state) {
        // Truncate empties the file on each iteration, so at the end it holds one pass, not five,
        // when its size is read.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            state.SkipWithError("cannot open the file");
            break;
        }
        for (const QImage& picture : std::as_const(f.pictures)) {
            QImageWriter writer(&file, "png");
            writer.setQuality(kPngQuality);
            if (!writer.write(picture))
                state.SkipWithError("QImageWriter failed");
        }
    }
    setMegabytes(state, QFileInfo(path).size());
}

void BM_ReadDocument(benchmark::State& state)
{
    Fixture* prepared = PreparedFixture<Fixture>(state);
    if (!prepared)
        return;
    Fixture& f = *prepared;
    lw::SilentMessages messages;
    lw::DocumentHost host{lw::RunDocumentLayout};
    for (auto _ : state) {
        // A new document each iteration, so no read lands in what the previous iteration left
        // behind.
        lw::Document doc;
        if (!lw::ReadDocument(doc, f.readPath, false, 0, messages, host)) {
            state.SkipWithError("ReadDocument failed");
            break;
        }
        benchmark::DoNotOptimize(doc.Basisbild.constBits());
    }
    // The MB figure is the document file that was read, not the pictures inside it.
    setMegabytes(state, f.fileBytes);
}

void BM_QtDecodePictures(benchmark::State& state)
{
    Fixture* prepared = PreparedFixture<Fixture>(state);
    if (!prepared)
        return;
    Fixture& f = *prepared;
    for (auto _ : state) {
        for (const QByteArray& png : std::as_const(f.pngs)) {
            QBuffer buffer;
            buffer.setData(png);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, "png");
            QImage image;
            if (!reader.read(&image))
                state.SkipWithError("QImageReader failed");
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    // The total of the separate PNGs, so the read and decode MB figures set the file against its
    // pictures.
    setMegabytes(state, f.pngBytes);
}

// Wall-clock time rather than CPU time, so time spent waiting for the disk counts too.
BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMillisecond)->Iterations(kIterations)->UseRealTime();
BENCHMARK(BM_WriteDocumentToBuffer)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations)
    ->UseRealTime();
BENCHMARK(BM_QtEncodePictures)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations)
    ->UseRealTime();
BENCHMARK(BM_QtEncodePicturesToFile)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations)
    ->UseRealTime();
BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMillisecond)->Iterations(kIterations)->UseRealTime();
BENCHMARK(BM_QtDecodePictures)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations)
    ->UseRealTime();

} // namespace

// Each triple names a summary row, then our benchmark, then Qt's baseline. The pairs match file
// against file, memory against memory, and read against decode.
int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv,
                         {{"write (file)", "BM_WriteDocument", "BM_QtEncodePicturesToFile"},
                          {"write (memory)", "BM_WriteDocumentToBuffer", "BM_QtEncodePictures"},
                          {"read", "BM_ReadDocument", "BM_QtDecodePictures"}});
}
