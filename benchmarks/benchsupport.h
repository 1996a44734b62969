#pragma once

#include <algorithm>
#include <cmath>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <QGuiApplication>
#include <QImage>
#include <QtGlobal>
#include <string>
#include <unistd.h>
#include <vector>

// Deterministic "random" numbers for the benchmark fixtures, so every run measures
// the same document.
inline quint32 mix(quint32 x)
{
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

inline int clampByte(double v)
{
    return v < 0.0 ? 0 : v > 255.0 ? 255 : int(v);
}

// Smooth shapes with sensor-like noise on top: a flat or purely synthetic picture
// would compress far better than a photograph and flatter the codec.
inline QImage photoLike(int width, int height, quint32 seed, bool withAlpha)
{
    QImage image(width, height, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const double phase = 0.37 * (seed % 17);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double fy = double(y) / height;
        for (int x = 0; x < width; ++x) {
            const double fx = double(x) / width;
            const quint32 noise = mix(seed * 0x9E3779B9u ^ quint32(y * width + x));
            auto grain = [noise](int shift) { return int((noise >> shift) & 15) - 8; };
            const double r = 128 + 90 * std::sin(3.1 * fx + 2.3 * fy + phase);
            const double g = 120 + 80 * std::sin(4.2 * fy - 1.3 * fx + 2 * phase);
            const double b = 110 + 70 * std::cos(5.0 * fx * fy + phase) + 30 * fy;
            int a = 255;
            if (withAlpha) {
                const double dx = fx - 0.5;
                const double dy = fy - 0.5;
                a = clampByte(255.0 * (1.0 - 2.2 * std::sqrt(dx * dx + dy * dy)));
            }
            line[x] =
                qRgba(clampByte(r + grain(0)), clampByte(g + grain(4)), clampByte(b + grain(8)), a);
        }
    }
    return image;
}

// The fixture of a benchmark program, made on first use and shared by its benchmarks;
// null, with the benchmark skipped, when it could not be prepared (its ok is false).
template <class Fixture>
Fixture* PreparedFixture(benchmark::State& state)
{
    static Fixture fixture;
    if (fixture.ok)
        return &fixture;
    state.SkipWithError("could not prepare the fixture");
    return nullptr;
}

// A figure of ours and the figure it is judged against, measured in the same run: for
// example reading a document against Qt decoding the same pictures.
struct BenchAnchor {
    const char* what;
    std::string ours;   // benchmark name
    std::string anchor; // benchmark name
};

// The console table and, at the end, each figure that has an anchor divided by it: the
// median wall time over the repetitions (--benchmark_repetitions=N), also when only the
// aggregates are shown.
class AnchoredReporter final : public benchmark::ConsoleReporter {
public:
    explicit AnchoredReporter(std::vector<BenchAnchor> anchors)
        // Colour only on a terminal, so that a saved log stays readable.
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular)
        , m_anchors(std::move(anchors))
    {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration)
                m_wallMs[name].push_back(run.GetAdjustedRealTime());
            else if (run.aggregate_name == "median")
                m_medianMs[name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        if (m_anchors.empty())
            return;
        std::ostream& out = GetOutputStream();
        out << "\nOurs ÷ anchor (median wall time):\n";
        for (const BenchAnchor& a : m_anchors) {
            const double ours = median(a.ours);
            const double anchor = median(a.anchor);
            if (ours <= 0.0 || anchor <= 0.0)
                continue;
            char line[200];
            std::snprintf(line, sizeof line, "  %-15s %9.1f ms ÷ %9.1f ms %-22s = %.3f\n", a.what,
                          ours, anchor, ("(" + a.anchor + ")").c_str(), ours / anchor);
            out << line;
        }
    }

private:
    double median(const std::string& name) const
    {
        const auto it = m_wallMs.find(name);
        if (it == m_wallMs.end() || it->second.empty()) {
            const auto agg = m_medianMs.find(name);
            return agg == m_medianMs.end() ? 0.0 : agg->second;
        }
        std::vector<double> values = it->second;
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
    }

    std::vector<BenchAnchor> m_anchors;
    std::map<std::string, std::vector<double>> m_wallMs;
    std::map<std::string, double> m_medianMs;
};

// The main of a benchmark program: the pictures and fonts need a GUI application, which
// runs without a screen unless one is asked for.
inline int RunBenchmarks(int argc, char** argv, std::vector<BenchAnchor> anchors = {})
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    AnchoredReporter reporter(std::move(anchors));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
