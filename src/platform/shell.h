#pragma once

#include <QString>

namespace lw {

// The desktop's "open" action for files, folders and web addresses. It only ever hands
// the target to the desktop's default handler; it never runs a program itself.
class Shell {
public:
    virtual ~Shell();
    // False when the target cannot be opened (a missing file, no handler).
    virtual bool open(const QString& target) = 0;
};

} // namespace lw
