#pragma once

#include "platform/messages.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lwtest {

// Records every message the core shows and answers its questions from a script, so a
// test can assert the exact text and drive each answer path.
class RecordingMessages final : public lw::Messages {
public:
    struct Entry {
        enum class Kind { Error, Warning, Information, Question };
        Kind kind;
        QString text;
    };

    // Everything shown so far, in order; questions are recorded too.
    QList<Entry> entries;
    // Scripted answers: each question takes the first one. With none left the question
    // is answered No; it still shows up in entries, so a test can count the questions.
    QList<lw::Messages::Answer> answers;

    // The texts of all entries, in order.
    QStringList texts() const;
    // The texts of the error entries only.
    QStringList errors() const;
    // Forgets the recorded entries; the scripted answers left stay in place.
    void clear();

    void error(const QString& text) override;
    void warning(const QString& text) override;
    void information(const QString& text) override;
    Answer ask(const QString& text, Buttons buttons) override;
};

} // namespace lwtest
