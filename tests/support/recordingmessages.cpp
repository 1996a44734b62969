/*
 * Implements the recording message port. Each of the four message calls appends an entry holding
 * its kind and its text to entries. ask also takes the front of the scripted answers. texts and
 * errors read the entries back in the order they were added.
 */
#include "support/recordingmessages.h"

namespace lwtest {

QStringList RecordingMessages::texts() const
{
    QStringList out;
    for (const Entry& e : entries)
        out.append(e.text);
    return out;
}

QStringList RecordingMessages::errors() const
{
    QStringList out;
    for (const Entry& e : entries) {
        if (e.kind == Entry::Kind::Error)
            out.append(e.text);
    }
    return out;
}

void RecordingMessages::clear()
{
    entries.clear();
}

void RecordingMessages::error(const QString& text)
{
    entries.append({Entry::Kind::Error, text});
}

void RecordingMessages::warning(const QString& text)
{
    entries.append({Entry::Kind::Warning, text});
}

void RecordingMessages::information(const QString& text)
{
    entries.append({Entry::Kind::Information, text});
}

lw::Messages::Answer RecordingMessages::ask(const QString& text, Buttons)
{
    entries.append({Entry::Kind::Question, text});
    // When the script is empty, the question gets No instead of a failure, so a test with
    // unscripted questions still runs on.
    return answers.isEmpty() ? Answer::No : answers.takeFirst();
}

} // namespace lwtest
