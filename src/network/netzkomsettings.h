#pragma once

#include <QString>

namespace lw {

// How the computers of a network exercise reach each other: the shared folder, the
// channel naming the exercise's files and mailbox, and the way messages travel.
struct NetzKomSettings {
    enum Method { FilesOnly = 0, Combined = 1 };

    QString folder; // with a trailing separator
    QString channel = QStringLiteral("MASTER-1");
    int method = Combined;

    bool viaMailslot() const { return method == Combined; }
};

} // namespace lw
