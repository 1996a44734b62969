#include "linkfieldbutton.h"

#include <QMouseEvent>

namespace lw {

LinkFieldButton::LinkFieldButton(QWidget* parent)
    : THoverPanel(parent)
{}

void LinkFieldButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit pressedWith(event->button());
}

void LinkFieldButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The press did the work; a release must not click a second time.
    event->accept();
}

} // namespace lw
