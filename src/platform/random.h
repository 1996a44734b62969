#pragma once

#include <QRandomGenerator>

namespace lw {

// Every chance the program takes (shuffled numbering, random questions, exercise
// orders) comes from here, so that a run can be replayed with a fixed seed.
class Random {
public:
    virtual ~Random();
    // A uniformly drawn number 0 <= r < n; 0 when n is below 1.
    virtual int bounded(int n) = 0;
};

// The desktop's source: the system-seeded generator.
class SystemRandom final : public Random {
public:
    int bounded(int n) override;
};

// The same sequence for the same seed: for tests and for replaying a run.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(quint32 seed)
        : m_generator(seed)
    {}
    int bounded(int n) override;

private:
    QRandomGenerator m_generator;
};

} // namespace lw
