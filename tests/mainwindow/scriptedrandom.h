#pragma once

#include "platform/random.h"

#include <QList>

namespace lwtest {

// Hands out the scripted draws in order and records every range asked for, so a
// test can follow a shuffle by hand. Draws beyond the script are 0.
class ScriptedRandom final : public lw::Random {
public:
    explicit ScriptedRandom(QList<int> script = {})
        : draws(std::move(script))
    {}

    QList<int> draws; // still to come
    QList<int> ranges;

    int bounded(int n) override
    {
        ranges.append(n);
        return draws.isEmpty() ? 0 : draws.takeFirst();
    }
};

} // namespace lwtest
