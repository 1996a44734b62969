/*
 * Both sources turn n below 1 into 0 before asking QRandomGenerator for a number.
 */
#include "random.h"

namespace lw {

Random::~Random() = default;

int SystemRandom::bounded(int n)
{
    return n < 1 ? 0 : QRandomGenerator::global()->bounded(n);
}

int SeededRandom::bounded(int n)
{
    return n < 1 ? 0 : m_generator.bounded(n);
}

} // namespace lw
