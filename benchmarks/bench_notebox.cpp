// Reading notes into the note box: a note as our writer makes it, read back; a 20 MB
// rich-text file (the largest the note box opens), whose text stops at the reader's
// bounds; and a hostile file of nothing but opened groups. The reader must stay linear
// and bounded in each; the counters give the characters kept and the peak memory rise.

#include "benchsupport.h"
#include "common/rtfreader.h"
#include "common/rtfwriter.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

qsizetype Characters(const lw::RtfContent& content)
{
    qsizetype n = 0;
    for (const lw::RtfParagraph& p : content.paragraphs)
        for (const lw::RtfRun& r : p.runs)
            n += r.text.size();
    return n;
}

// A note of `paragraphs` paragraphs, each with plain, bold, italic and coloured runs and
// a few umlauts, as the note box saves it.
QByteArray WrittenNote(int paragraphs)
{
    lw::RtfDocument doc;
    for (int i = 0; i < paragraphs; ++i) {
        lw::RtfParagraph p;
        lw::RtfFormat bold;
        bold.bold = true;
        lw::RtfFormat italic;
        italic.italic = true;
        italic.colour = QColor(200, 30, 30);
        p.runs.append({QStringLiteral("Hausaufgabe %1: ").arg(i), bold});
        p.runs.append({QStringLiteral("Übungen zu Brüchen, Seite 42\tbis 44; "), {}});
        p.runs.append({QStringLiteral("größere Zahlen üben."), italic});
        doc.addParagraph(p);
    }
    return doc.toRtf();
}

void BM_ReadWrittenNote(benchmark::State& state)
{
    const QByteArray bytes = WrittenNote(int(state.range(0)));
    qsizetype kept = 0;
    for (auto _ : state) {
        const lw::RtfContent content = lw::ReadRtf(bytes);
        kept = Characters(content);
        if (content.paragraphs.size() < state.range(0))
            state.SkipWithError("paragraphs were lost");
        benchmark::DoNotOptimize(content);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["file_kB"] = double(bytes.size()) / 1024;
    state.counters["characters"] = double(kept);
}
BENCHMARK(BM_ReadWrittenNote)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ReadLargestFile(benchmark::State& state)
{
    // 20 MB of formatted text: more than the reader keeps.
    const QByteArray paragraph = "{\\b fett} normal {\\i kursiv \\'fc\\'e4\\'f6} \\u8364?\\par\n";
    QByteArray bytes = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
                       "{\\colortbl;\\red200\\green0\\blue0;}\n";
    while (bytes.size() < 20 * 1024 * 1024)
        bytes += paragraph;
    bytes += '}';
    const long before = PeakKilobytes();
    bool truncated = false;
    qsizetype kept = 0;
    for (auto _ : state) {
        const lw::RtfContent content = lw::ReadRtf(bytes);
        truncated = content.truncated;
        kept = Characters(content);
        benchmark::DoNotOptimize(content);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["characters"] = double(kept);
    state.counters["truncated"] = truncated ? 1 : 0;
    state.counters["peak_rise_MB"] = double(PeakKilobytes() - before) / 1024;
}
BENCHMARK(BM_ReadLargestFile)->Unit(benchmark::kMillisecond);

void BM_ReadOnlyOpenedGroups(benchmark::State& state)
{
    QByteArray bytes = "{\\rtf1 ";
    bytes += QByteArray(20 * 1024 * 1024, '{');
    for (auto _ : state) {
        const lw::RtfContent content = lw::ReadRtf(bytes);
        benchmark::DoNotOptimize(content);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadOnlyOpenedGroups)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
