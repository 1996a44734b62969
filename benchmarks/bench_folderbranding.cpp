// Logo and footer for a whole folder: 100 documents, each with a photo as base picture
// of about 2 MB in the file, against reading and writing the same documents alone. The
// command should cost little beyond what the files themselves cost.

#include "benchsupport.h"
#include "common/progress.h"
#include "document/document.h"
#include "document/documenthost.h"
#include "document/documentreader.h"
#include "document/documentwriter.h"
#include "document/folderbranding.h"
#include "editors/layouts.h"
#include "platform/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// A hundred documents with 1400 × 1000 photos make up the folder whose size both benchmarks report
// in MB.
constexpr int kDocuments = 100;
constexpr int kPictureWidth = 1400;
constexpr int kPictureHeight = 1000;

// Writes the 100 documents into a temporary folder once and sets the branding they will receive.
// ok turns false when the folder is unusable or a write fails, and the loop stops at that
// document.
struct Fixture {
    Fixture()
    {
        lw::SilentMessages messages;
        ok = dir.isValid();
        for (int i = 0; ok && i < kDocuments; ++i) {
            lw::Document doc;
            doc.Header.Titel = QStringLiteral("Dokument %1").arg(i);
            doc.Basisbild = photoLike(kPictureWidth, kPictureHeight, quint32(i + 1), false);
            // One query label per document, so each file holds an object as well as the picture.
            doc.AddObject(lw::kTypAbfrageBeschriftung, 0, QStringLiteral("Begriff"), 12, 0.1, 0.1,
                          0.3, 0.15, -1);
            // Padded to three digits, so document 7 becomes dok007.lwd and the names sort in the
            // order they were made.
            const QString path = dir.filePath(QStringLiteral("dok%1.lwd").arg(i, 3, 10, QLatin1Char('0')));
            ok = lw::WriteDocument(doc, path, messages);
            // Adds up the size of each file as written. The total becomes the MB counter of both
            // benchmarks.
            fileBytes += QFileInfo(path).size();
        }
        // A 200 × 80 logo with alpha.
        branding.Logo = photoLike(200, 80, 7, true);
        branding.LogoGroesse = 0.25;
        branding.Fusszeile = QStringLiteral("Schule am See");
    }

    QTemporaryDir dir;
    lw::WorksheetBranding branding;
    qint64 fileBytes = 0;
    bool ok = false;
};

void BM_BrandFolder(benchmark::State& state)
{
    Fixture* prepared = PreparedFixture<Fixture>(state);
    if (!prepared)
        return;
    Fixture& f = *prepared;
    lw::SilentMessages messages;
    lw::ProgressReporter progress;
    for (auto _ : state) {
        // The folder path gets a trailing slash. The command returns how many documents it wrote,
        // and any count other than 100 marks the benchmark as failed.
        const int written = lw::ApplyBrandingToFolder(f.dir.path() + QLatin1Char('/'), f.branding,
                                                      kDocuments, messages, progress,
                                                      lw::RunDocumentLayout);
        if (written != kDocuments)
            state.SkipWithError("not every document was written");
    }
    state.counters["MB"] = double(f.fileBytes) / (1024.0 * 1024.0);
}

// The anchor: every document of the folder read and written back, nothing else.
void BM_ReadWriteFolder(benchmark::State& state)
{
    Fixture* prepared = PreparedFixture<Fixture>(state);
    if (!prepared)
        return;
    Fixture& f = *prepared;
    lw::SilentMessages messages;
    lw::DocumentHost host{lw::RunDocumentLayout};
    // Listed once, before the loop. The filter keeps only .lwd files, so each pass reads the same
    // 100 documents and writes each back to its own path.
    const QStringList names = QDir(f.dir.path()).entryList({QStringLiteral("*.lwd")}, QDir::Files);
    for (auto _ : state) {
        for (const QString& name : names) {
            const QString path = f.dir.filePath(name);
            lw::Document doc;
            // A failed read short-circuits, so the write is not attempted.
            if (!lw::ReadDocument(doc, path, false, 0, messages, host) ||
                !lw::WriteDocument(doc, path, messages)) {
                state.SkipWithError("a document could not be read or written");
                return;
            }
        }
    }
    state.counters["MB"] = double(f.fileBytes) / (1024.0 * 1024.0);
}

// A pass takes seconds; three repetitions are enough to see the spread.
BENCHMARK(BM_BrandFolder)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_ReadWriteFolder)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

} // namespace

// One summary row setting the branding command against the plain read-and-write pass over the same
// folder.
int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, {{"brand folder", "BM_BrandFolder", "BM_ReadWriteFolder"}});
}
