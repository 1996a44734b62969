#include "fakeclock.h"

namespace lwtest {

void FakeClock::sleep(int ms)
{
    pauses.append(ms);
    if (ms > 0)
        m_now += ms;
}

} // namespace lwtest
