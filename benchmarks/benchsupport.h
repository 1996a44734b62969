#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <QGuiApplication>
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
