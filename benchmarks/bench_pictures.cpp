// Shrinking a 6000 × 4000 photograph to the 1900 × 1267 a page shows at most, opaque and
// with alpha, against Qt's smooth scaling of the same picture; the counters give how far
// our result lies from the anchor's (mean and largest difference per channel, compared
// premultiplied). And a gallery page: twelve 6000 × 4000 JPEGs decoded for their cells,
// against decoding one of them at full size.

#include "benchsupport.h"
#include "pictures/cellpictures.h"
#include "pictures/picturefit.h"

#include <QImageReader>
#include <QTemporaryDir>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kBoxWidth = 1900;
// 6000 / 4000 = 1.5 and 1900 / 1267 ≈ 1.4996, so the anchor's IgnoreAspectRatio scaling is nearly
// uniform.
constexpr int kBoxHeight = 1267;
constexpr int kPage = 12;

// Holds the two source pictures (seeds 3 and 5, the second with alpha) and twelve JPEGs saved at
// quality 90. The first JPEG is the opaque picture itself and the rest use seeds 12 to 22. ok
// turns false, and the loop stops, as soon as the directory is invalid or a save fails.
struct Fixture {
    Fixture()
    {
        opaque = photoLike(kWidth, kHeight, 3, false);
        alpha = photoLike(kWidth, kHeight, 5, true);
        ok = dir.isValid();
        for (int i = 0; ok && i < kPage; ++i) {
            const QString path = dir.filePath(QStringLiteral("foto%1.jpg").arg(i));
            ok = (i == 0 ? opaque : photoLike(kWidth, kHeight, quint32(i + 11), false))
                     .save(path, "jpeg", 90);
            jpegs.append(path);
        }
    }

    QImage opaque;
    QImage alpha;
    QTemporaryDir dir;
    QStringList jpegs;
    bool ok = false;
};

// Mean and largest difference per channel of two pictures of the same size.
void Difference(const QImage& a, const QImage& b, benchmark::State& state)
{
    // Comparing premultiplied values scales each colour by its alpha, so pixels with little alpha
    // contribute only small colour differences.
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (pa.size() != pb.size()) {
        state.SkipWithError("the sizes differ");
        return;
    }
    double sum = 0.0;
    int largest = 0;
    for (int y = 0; y < pa.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(pa.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(pb.constScanLine(y));
        for (int x = 0; x < pa.width(); ++x) {
            // Shifts 0, 8, 16 and 24 pick the blue, green, red and alpha bytes of a QRgb.
            for (const int shift : {0, 8, 16, 24}) {
                const int d = std::abs(int((la[x] >> shift) & 0xFF) - int((lb[x] >> shift) & 0xFF));
                sum += d;
                largest = std::max(largest, d);
            }
        }
    }
    // The mean is taken over four channels per pixel; 1900 × 1267 × 4 gives 9,629,200 samples.
    state.counters["mean_diff"] = sum / (4.0 * pa.width() * pa.height());
    state.counters["max_diff"] = largest;
}

void FitBenchmark(benchmark::State& state, bool withAlpha)
{
    Fixture* f = PreparedFixture<Fixture>(state);
    if (!f)
        return;
    const QImage& source = withAlpha ? f->alpha : f->opaque;
    QImage result;
    for (auto _ : state) {
        // Each iteration starts again from the full-size source, so FitPicture never receives its
        // own earlier output.
        result = source;
        lw::FitPicture(result, kBoxWidth, kBoxHeight);
        benchmark::DoNotOptimize(result.constBits());
    }
    // The comparison runs once after the timed loop, on the last result against Qt's smooth
    // scaling of the same source.
    Difference(result,
               source.scaled(kBoxWidth, kBoxHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
               state);
}

void AnchorBenchmark(benchmark::State& state, bool withAlpha)
{
    Fixture* f = PreparedFixture<Fixture>(state);
    if (!f)
        return;
    const QImage& source = withAlpha ? f->alpha : f->opaque;
    for (auto _ : state) {
        const QImage result =
            source.scaled(kBoxWidth, kBoxHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(result.constBits());
    }
}

void BM_FitPictureOpaque(benchmark::State& state) { FitBenchmark(state, false); }
void BM_QtScaledOpaque(benchmark::State& state) { AnchorBenchmark(state, false); }
void BM_FitPictureAlpha(benchmark::State& state) { FitBenchmark(state, true); }
void BM_QtScaledAlpha(benchmark::State& state) { AnchorBenchmark(state, true); }

void BM_GalleryPage(benchmark::State& state)
{
    Fixture* f = PreparedFixture<Fixture>(state);
    if (!f)
        return;
    for (auto _ : state) {
        const auto pictures = lw::LoadCellPictures(f->jpegs, QSize(160, 160));
        // Twelve results are expected, and the first must be non-null.
        if (pictures.size() != kPage || !pictures.front())
            state.SkipWithError("a picture did not decode");
        benchmark::DoNotOptimize(pictures.data());
    }
}

void BM_QtDecodeOneFullJpeg(benchmark::State& state)
{
    Fixture* f = PreparedFixture<Fixture>(state);
    if (!f)
        return;
    for (auto _ : state) {
        // The anchor decodes only the first JPEG, at full size, with no scaling.
        QImageReader reader(f->jpegs.front());
        const QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(BM_FitPictureOpaque)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QtScaledOpaque)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FitPictureAlpha)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QtScaledAlpha)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GalleryPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QtDecodeOneFullJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Each entry pairs a label with one of this file's benchmarks and its Qt anchor.
    return RunBenchmarks(argc, argv,
                         {{"fit (opaque)", "BM_FitPictureOpaque", "BM_QtScaledOpaque"},
                          {"fit (alpha)", "BM_FitPictureAlpha", "BM_QtScaledAlpha"},
                          {"gallery page", "BM_GalleryPage", "BM_QtDecodeOneFullJpeg"}});
}
