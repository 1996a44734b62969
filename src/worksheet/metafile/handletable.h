#pragma once

#include <QList>

namespace lw {

// The object table of a metafile: a new object takes the lowest free index, a deleted
// one frees its index again. Readers replay the table the same way, so the indices in
// the records must follow this rule.
class HandleTable {
public:
    explicit HandleTable(quint32 first) : m_first(first) {}

    quint32 take()
    {
        qsizetype i = m_used.indexOf(false);
        if (i < 0) {
            i = m_used.size();
            m_used.append(true);
        } else {
            m_used[i] = true;
        }
        return m_first + quint32(i);
    }

    void release(quint32 handle)
    {
        const qsizetype i = qsizetype(handle) - qsizetype(m_first);
        if (i >= 0 && i < m_used.size())
            m_used[i] = false;
    }

    // The most objects that existed at the same time.
    quint32 peak() const { return quint32(m_used.size()); }

private:
    quint32 m_first;
    QList<bool> m_used;
};

} // namespace lw
