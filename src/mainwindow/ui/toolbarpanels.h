#pragma once

#include "common/ui/thoverpanel.h"

class QTimer;
class QWidget;

namespace lw {

// Makes panel one of the main window's panel buttons: named, with its caption shrunk
// to fit and its hint, height pixels high and as wide as its place. Panels never take
// the focus, which stays with the page.
THoverPanel* ToolBarPanel(THoverPanel* panel, const QString& objectName, const QString& caption,
                          const QString& hint, int height);

// Fills bar with a scroll area and gives back the widget to lay the bar's controls out
// on: on a low screen the controls keep their height and the bar scrolls (a slim bar
// at the side, or the mouse wheel) instead of squeezing them over each other.
QWidget* ScrollingToolBarContents(QWidget* bar);

// A panel that goes on clicking while it is held down, for the scroll arrows: after a
// first pause, then at a steady pace; letting go clicks as usual.
class RepeatingPanel : public THoverPanel {
    Q_OBJECT
public:
    explicit RepeatingPanel(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer* m_repeat;
};

} // namespace lw
