#pragma once

#include <QByteArray>
#include <QIODevice>

namespace lwtest {

// An in-memory device, open for writing from the start, that takes the first failAfter
// bytes and then fails: the write that crosses the limit is cut short at the limit and
// every later write returns -1. Lets a test stop a writer at any byte.
class FailDevice : public QIODevice {
    Q_OBJECT

public:
    explicit FailDevice(qint64 failAfter, QObject* parent = nullptr);

    // The bytes accepted so far.
    QByteArray written() const { return m_data; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_data.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    qint64 m_failAfter;
    qint64 m_accepted = 0;
    QByteArray m_data;
};

} // namespace lwtest
