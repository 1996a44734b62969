#include "support/faildevice.h"

#include <QtGlobal>

namespace lwtest {

FailDevice::FailDevice(qint64 failAfter, QObject* parent)
    : QIODevice(parent)
    , m_failAfter(failAfter)
{
    open(QIODevice::WriteOnly);
}

qint64 FailDevice::readData(char*, qint64)
{
    return -1;
}

qint64 FailDevice::writeData(const char* data, qint64 size)
{
    const qint64 room = m_failAfter - m_accepted;
    if (room <= 0) {
        setErrorString(QStringLiteral("FailDevice: write refused after %1 bytes").arg(m_failAfter));
        return -1;
    }
    const qint64 n = qMin(size, room);
    // A writer may seek back to patch a field, so write where the position is.
    const qint64 at = pos();
    if (at + n > m_data.size())
        m_data.resize(at + n);
    std::copy(data, data + n, m_data.begin() + at);
    m_accepted += n;
    return n;
}

} // namespace lwtest
