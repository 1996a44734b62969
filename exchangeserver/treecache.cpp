#include "treecache.h"

#include <atomic>
#include <QElapsedTimer>
#include <QHash>

namespace lwserver::TreeAnswers {

namespace {

constexpr qint64 kLongestKeptMs = 1000;
// More teachers than a school has: the kept answers are dropped rather than grow.
constexpr qsizetype kMostKept = 2000;

std::atomic<quint64> g_generation{0};

struct Kept {
    quint64 generation = 0;
    QElapsedTimer age;
    QByteArray answer;
};

// Each server thread keeps its own: no lock on the way of a request.
QHash<QString, Kept>& kept()
{
    thread_local QHash<QString, Kept> answers;
    return answers;
}

} // namespace

quint64 Generation()
{
    return g_generation.load(std::memory_order_acquire);
}

void Changed()
{
    g_generation.fetch_add(1, std::memory_order_acq_rel);
}

std::optional<QByteArray> Find(const QString& owner, quint64 generation)
{
    const auto it = kept().constFind(owner);
    if (it == kept().cend() || it->generation != generation || it->age.hasExpired(kLongestKeptMs))
        return std::nullopt;
    return it->answer;
}

void Keep(const QString& owner, quint64 generation, const QByteArray& answer)
{
    QHash<QString, Kept>& answers = kept();
    if (answers.size() >= kMostKept)
        answers.clear();
    Kept& k = answers[owner];
    k.generation = generation;
    k.age.start();
    k.answer = answer;
}

} // namespace lwserver::TreeAnswers
