#pragma once

#include "platform/messages.h"

class QWidget;

namespace lw {

// Shows the core's messages as modal message boxes over the given window.
class QtMessages final : public Messages {
public:
    explicit QtMessages(QWidget* parent = nullptr);
    // The caption of every box; the application name until set.
    void setTitle(const QString& title) { m_title = title; }
    void error(const QString& text) override;
    void warning(const QString& text) override;
    void information(const QString& text) override;
    Answer ask(const QString& text, Buttons buttons) override;

private:
    QWidget* m_parent;
    QString m_title;
};

} // namespace lw
