#pragma once

#include <QString>

namespace lw {

// What a long loop over many documents tells the progress window. The loop owns its
// words; the window only shows them. A "|" in a text starts a new line there. The
// defaults do nothing, so batch callers and tests pass a plain reporter.
class ProgressReporter {
public:
    virtual ~ProgressReporter();
    // The loop begins; count is the figure its step texts count towards.
    virtual void start(const QString& text, int count)
    {
        (void)text;
        (void)count;
    }
    // Item n (from 1) is being worked on.
    virtual void step(int n, const QString& text)
    {
        (void)n;
        (void)text;
    }
    virtual void finished() {}
};

} // namespace lw
