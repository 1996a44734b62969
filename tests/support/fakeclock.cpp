/*
 * Records each pause as asked and moves the fake time forward by positive lengths only.
 */
#include "fakeclock.h"

namespace lwtest {

void FakeClock::sleep(int ms)
{
    pauses.append(ms);
    if (ms > 0)
        m_now += ms;
    if (duringPause)
        duringPause(ms);
}

} // namespace lwtest
