#pragma once

#include "platform/messages.h"

class QWidget;

namespace lw {

// Shows the core's messages as modal message boxes over the given window.
class QtMessages final : public Messages {
public:
    explicit QtMessages(QWidget* parent = nullptr);
    void error(const QString& text) override;
    void warning(const QString& text) override;
    void information(const QString& text) override;
    Answer ask(const QString& text, Buttons buttons) override;

private:
    QWidget* m_parent;
};

} // namespace lw
