#pragma once

#include "common/ui/thoverpanel.h"

namespace lw {

// A link field of the tool bar: acts when the mouse button goes down, not when it comes
// up, and tells which button it was (a right press opens the dialog).
class LinkFieldButton : public THoverPanel {
    Q_OBJECT
public:
    explicit LinkFieldButton(QWidget* parent = nullptr);

signals:
    void pressedWith(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace lw
