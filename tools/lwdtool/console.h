#pragma once

#include "platform/messages.h"

#include <QByteArray>
#include <QString>

namespace lwdtool {

void WriteStdout(const QByteArray& bytes);
// One message per call, as UTF-8 with the line ends of this system and a closing newline.
void WriteStderr(const QString& text);

// The core's messages go to standard error; there is nobody to answer questions, so
// every question is answered with No.
class ConsoleMessages final : public lw::Messages {
public:
    void error(const QString& text) override { WriteStderr(text); }
    void warning(const QString& text) override { WriteStderr(text); }
    void information(const QString& text) override { WriteStderr(text); }
    Answer ask(const QString& text, Buttons buttons) override;
};

} // namespace lwdtool
