#pragma once

#include <QString>

namespace lw {

// The only way the core talks to the user: modal German messages of four kinds.
// The desktop adapter shows message boxes; tests record and script them.
class Messages {
public:
    enum class Answer { Ok, Yes, No, Cancel };
    enum class Buttons { YesNo, YesNoCancel };

    virtual ~Messages();
    virtual void error(const QString& text) = 0;
    virtual void warning(const QString& text) = 0;
    virtual void information(const QString& text) = 0;
    virtual Answer ask(const QString& text, Buttons buttons) = 0;
};

// Says nothing and answers every question with No; for callers that must not be
// interrupted (batch work) and have their own way of reporting.
class SilentMessages final : public Messages {
public:
    void error(const QString&) override {}
    void warning(const QString&) override {}
    void information(const QString&) override {}
    Answer ask(const QString&, Buttons) override { return Answer::No; }
};

} // namespace lw
