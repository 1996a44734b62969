// A network exercise under far more traffic than a class makes: 30 participants on the
// loopback interface join at once, then each reports an answer every 50 ms for 2 s. The
// figures: how long after its send each report shows in its row (it must be within
// 200 ms), and how much time of the user-interface thread each message costs (it must
// stay under 0.5 ms). And the folder-only method: 30 message files handled in one
// polling step (under 100 ms).

#include "benchsupport.h"
#include "network/netfolder.h"
#include "network/netmessages.h"
#include "network/netzkomsettings.h"
#include "network/networkinitiator.h"
#include "platform/clock.h"
#include "platform/mailslotframe.h"
#include "platform/messages.h"
#include "platform/random.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <thread>
#include <vector>

namespace {

// With these values each participant sends one join and 2000 / 50 = 40 reports, which makes 41
// messages, or 1230 for all 30 participants.
constexpr int kParticipants = 30;
constexpr int kReportEveryMs = 50;
constexpr int kReportForMs = 2000;
const QString kChannel = QStringLiteral("BENCH-1");

using SteadyClock = std::chrono::steady_clock;

// Returns the CPU time the calling thread has used, in milliseconds; for example, 1 s plus 500000
// ns gives 1000.5. Only the main thread is measured, so the sender thread's work is left out.
double ThreadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// Builds the participant number zero-padded to 29 digits behind a "P"; participant 7, for example,
// becomes "P", then 28 zeros, then "7". The table handler reads the number back with
// mid(1).toInt().
QString Id(int participant)
{
    return QStringLiteral("P%1").arg(participant, 29, 10, QLatin1Char('0'));
}

// The report number n of a participant travels as its asked count.
QStringList Report(int participant, int n)
{
    lw::ActionReport r;
    r.id = Id(participant);
    r.object = n % 4;
    r.failures = n % 3;
    r.startTime = QStringLiteral("10:00:00");
    r.asked = n;
    r.right = QString::number(n);
    r.wrong = QStringLiteral("0");
    r.clock = QStringLiteral("00:01");
    r.rate = QStringLiteral("100.0");
    r.performance = QStringLiteral("50.0");
    r.grade = 3;
    return lw::ActionLines(r);
}

// A clock that always reads 0 and whose sleep returns at once.
struct NullClock final : lw::Clock {
    qint64 tickCount() const override { return 0; }
    void sleep(int) override {}
};

void BM_NetworkLoopback30(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir dir;
        lw::SilentMessages messages;
        NullClock clock;
        lw::NetworkInitiator initiator(messages, clock);
        // (pid % 400) * 64 is added to 39000, so the base ranges from 39000 to 64536, which fits
        // in quint16; pid 1234, for example, gives 39000 + 34 * 64 = 41176.
        const quint16 base = quint16(39000 + QCoreApplication::applicationPid() % 400 * 64);
        initiator.MasterMailslot().setPortBase(base);
        lw::NetzKomSettings settings{dir.path() + u'/', kChannel, lw::NetzKomSettings::Combined};
        lw::NetzUebungSettings exercise;
        exercise.initiatorComputer = QStringLiteral("127.0.0.1");
        QHash<int, int> columns{{0, 1}, {1, 2}, {2, 3}, {3, 4}};
        // If the exercise cannot start or the mailbox is not active, the benchmark ends with an
        // error instead of timing nothing.
        if (!initiator.Initiate(settings, QByteArray("doc"), exercise, columns) ||
            !initiator.MasterMailslot().Active()) {
            state.SkipWithError("the initiator could not open its mailbox");
            return;
        }
        // The sender addresses the port that MailslotPort derives from the channel and the same
        // base the initiator was given.
        const quint16 port = lw::MailslotPort(kChannel, base, lw::TALMailSlot2::kPortCount);
        const int reports = kReportForMs / kReportEveryMs;
        // Send time of every participant's every report (index 0: the join).
        std::vector<std::vector<SteadyClock::time_point>> sent(
            kParticipants, std::vector<SteadyClock::time_point>(reports + 1));
        std::vector<std::atomic<int>> lastSent(kParticipants);
        std::vector<double> latencies;
        // Holds the highest report number already counted for each participant. Only the table
        // handler and the check timer touch it, and both run on this thread's event loop.
        int lastSeen[kParticipants] = {};
        std::atomic<bool> done{false};

        // Rows below 1 are ignored. The participant comes from column 2 and the report number from
        // column 6. Because lastSeen starts at 0, joins are never timed, and a number is counted
        // only the first time it rises above the last one seen and stays within 1 to 40.
        QObject::connect(&initiator, &lw::NetworkInitiator::tableChanged, [&](int row) {
            if (row < 1)
                return;
            const int p = initiator.table().cell(row, 2).mid(1).toInt();
            const int n = initiator.table().cell(row, 6).toInt();
            if (p < 0 || p >= kParticipants || n <= lastSeen[p] || n > reports)
                return;
            lastSeen[p] = n;
            latencies.push_back(
                std::chrono::duration<double, std::milli>(SteadyClock::now() - sent[p][n]).count());
        });

        // The sender runs on its own thread with its own socket, so the event loop on this thread
        // only receives. The send time is stored before each datagram goes out.
        std::thread sender([&] {
            QUdpSocket socket;
            const auto send = [&](const QStringList& lines) {
                socket.writeDatagram(lw::MailslotDatagram(kChannel, QStringLiteral("u"),
                                                          QStringLiteral("pc"), lines),
                                     QHostAddress::LocalHost, port);
            };
            const auto start = SteadyClock::now();
            for (int p = 0; p < kParticipants; ++p) {
                sent[p][0] = SteadyClock::now();
                send(lw::InitLines(Id(p), QStringLiteral("N%1").arg(p), QStringLiteral("10:00")));
            }
            for (int n = 1; n <= reports; ++n) {
                // Each round waits until an absolute time of start + n * 50 ms, so delays in one
                // round do not push back the rounds after it.
                std::this_thread::sleep_until(start + std::chrono::milliseconds(n * kReportEveryMs));
                for (int p = 0; p < kParticipants; ++p) {
                    sent[p][n] = SteadyClock::now();
                    lastSent[p] = n;
                    send(Report(p, n));
                }
            }
            done = true;
        });

        const double cpuBefore = ThreadCpuMs();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer check;
        check.setInterval(10);
        // Every 10 ms the timer checks whether the sender has finished and every participant's
        // last report (40) has been seen. Otherwise it gives up after 2000 + 3000 = 5000 ms.
        QObject::connect(&check, &QTimer::timeout, [&] {
            bool all = done;
            for (int p = 0; all && p < kParticipants; ++p)
                all = lastSeen[p] == reports;
            if (all || wall.elapsed() > kReportForMs + 3000)
                loop.quit();
        });
        check.start();
        loop.exec();
        // The join comes after the loop, so the sender's writes to sent are finished before the
        // counters are computed.
        sender.join();
        const double cpuMs = ThreadCpuMs() - cpuBefore;

        // After sorting, the median is the element at size / 2; 1200 latencies, for example, give
        // index 600. An empty list yields -1 for both latency counters.
        std::sort(latencies.begin(), latencies.end());
        const int messagesSent = kParticipants * (reports + 1);
        int rowsWithLatest = 0;
        for (int p = 0; p < kParticipants; ++p)
            rowsWithLatest += lastSeen[p] == reports ? 1 : 0;
        state.counters["messages"] = messagesSent;
        state.counters["rows_latest"] = rowsWithLatest;
        state.counters["participants"] = initiator.table().participantCount();
        state.counters["lat_p50_ms"] = latencies.empty() ? -1 : latencies[latencies.size() / 2];
        state.counters["lat_max_ms"] = latencies.empty() ? -1 : latencies.back();
        // The CPU time is divided by the messages sent, not by those seen, so lost datagrams lower
        // the cost per message.
        state.counters["ui_ms_per_msg"] = cpuMs / messagesSent;
        initiator.EndNetworkExercise(false);
    }
}

void BM_NetworkFilePoll30(benchmark::State& state)
{
    QTemporaryDir dir;
    lw::SilentMessages messages;
    NullClock clock;
    lw::SeededRandom random(3);
    lw::NetworkInitiator initiator(messages, clock);
    lw::NetzKomSettings settings{dir.path() + u'/', kChannel, lw::NetzKomSettings::FilesOnly};
    lw::NetzUebungSettings exercise;
    if (!initiator.Initiate(settings, QByteArray("doc"), exercise, {{0, 1}, {1, 2}})) {
        state.SkipWithError("the exercise could not be initiated");
        return;
    }
    // The poll timer is stopped so that the only polling steps are the direct calls inside the
    // timed section.
    initiator.MasterNetzKomTimer().stop();
    const lw::NetzUebungFolder files = initiator.files();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++n;
        // Message files are written with timing paused. The first iteration writes the 30 joins,
        // and every later iteration writes one report per participant numbered by the iteration.
        for (int p = 0; p < kParticipants; ++p) {
            const QStringList lines = n == 1 ? lw::InitLines(Id(p), QStringLiteral("N"),
                                                             QStringLiteral("10:00"))
                                             : Report(p, n);
            lw::WriteMessageFile(files, {QStringLiteral("u"), QStringLiteral("pc"),
                                         lw::MessageText(lines)},
                                 random, messages);
        }
        state.ResumeTiming();
        initiator.MasterNetzKomTimerTimer();
    }
    state.counters["participants"] = initiator.table().participantCount();
    initiator.EndNetworkExercise(false);
}

} // namespace

// A single iteration, because one iteration already runs the full 2 s traffic pattern.
BENCHMARK(BM_NetworkLoopback30)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_NetworkFilePoll30)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
