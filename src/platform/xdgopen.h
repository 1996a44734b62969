#pragma once

#include <QString>
#include <QUrl>

namespace lw {

// Hands an address or a local file to the desktop's default handler through xdg-open
// and tells whether it was taken. xdg-open returns at once when it passes the target
// on, and with a non-zero status when there is nothing to open it with ("no method
// available"); a handler it runs itself (a browser started in its place) keeps it
// running, which counts as taken after a short wait.
class XdgOpen {
public:
    static constexpr int kHandOverMs = 2500;

    explicit XdgOpen(int handOverMs = kHandOverMs)
        : m_handOverMs(handOverMs)
    {}

    // False when xdg-open is missing, cannot be started, or reports a failure.
    bool open(const QUrl& url) const;

    // What xdg-open gets: a local file as its path (no address encoding for a handler to
    // undo), anything else as the full address.
    static QString Argument(const QUrl& url);

private:
    int m_handOverMs;
};

} // namespace lw
