/*
 * Keeps the cover sheet's rectangle and drag state apart from any widget. ShowOver, Hide and
 * Toggle set whether the sheet is shown and clear the moved flag. A drag runs Press, then MoveTo
 * for each mouse move, then Release. Press records the grabbed part, the press point and the
 * rectangle at that moment, and MoveTo rebuilds the rectangle from those each time instead of
 * adding up steps. HandleAt finds the part under a point, and CursorFor maps that part to a cursor
 * shape.
 */
#include "coversheet.h"

#include <algorithm>

namespace lw {

void CoverSheet::ShowOver(const QRect& viewImage)
{
    m_rect = viewImage;
    m_visible = true;
    m_moved = false;
    m_grab = Handle::None;
}

void CoverSheet::Hide()
{
    m_visible = false;
    m_moved = false;
    m_grab = Handle::None;
}

void CoverSheet::Toggle(const QRect& viewImage)
{
    // A moved sheet does not count as lying untouched, so the button lays it back over the whole
    // image instead of hiding it.
    if (m_visible && !m_moved)
        Hide();
    else
        ShowOver(viewImage);
}

CoverSheet::Handle CoverSheet::HandleAt(QPoint p) const
{
    if (!m_visible || !m_rect.contains(p))
        return Handle::None;
    // Each flag marks a band kHandleSize (40) pixels wide inside one edge. Corners are tested
    // first, so a point 10 pixels from both the left and the top edge is TopLeft, not Left.
    const bool left = p.x() < m_rect.left() + kHandleSize;
    const bool right = p.x() > m_rect.right() - kHandleSize;
    const bool top = p.y() < m_rect.top() + kHandleSize;
    const bool bottom = p.y() > m_rect.bottom() - kHandleSize;
    if (top && left)
        return Handle::TopLeft;
    if (top && right)
        return Handle::TopRight;
    if (bottom && left)
        return Handle::BottomLeft;
    if (bottom && right)
        return Handle::BottomRight;
    if (left)
        return Handle::Left;
    if (right)
        return Handle::Right;
    if (top)
        return Handle::Top;
    if (bottom)
        return Handle::Bottom;
    return Handle::Body;
}

CoverSheet::Cursor CoverSheet::CursorFor(Handle handle)
{
    switch (handle) {
    case Handle::Body:
        return Cursor::Hand;
    case Handle::Left:
    case Handle::Right:
        return Cursor::SizeHor;
    case Handle::Top:
    case Handle::Bottom:
        return Cursor::SizeVer;
    case Handle::TopLeft:
    case Handle::BottomRight:
        return Cursor::SizeFDiag;
    case Handle::TopRight:
    case Handle::BottomLeft:
        return Cursor::SizeBDiag;
    case Handle::None:
        break;
    }
    return Cursor::Arrow;
}

bool CoverSheet::Press(QPoint p)
{
    m_grab = HandleAt(p);
    if (m_grab == Handle::None)
        return false;
    m_pressPoint = p;
    m_pressRect = m_rect;
    // Any press on the sheet counts as a move, even with no motion after it, so Toggle then shows
    // the sheet again rather than hiding it.
    m_moved = true;
    return true;
}

void CoverSheet::MoveTo(QPoint p)
{
    if (m_grab == Handle::None)
        return;
    // Measured from the press, so an edge held back at the smallest size lines up with
    // the mouse again as soon as the mouse returns.
    const QPoint d = p - m_pressPoint;
    if (m_grab == Handle::Body) {
        m_rect = m_pressRect.translated(d);
        return;
    }
    const bool left =
        m_grab == Handle::Left || m_grab == Handle::TopLeft || m_grab == Handle::BottomLeft;
    const bool right =
        m_grab == Handle::Right || m_grab == Handle::TopRight || m_grab == Handle::BottomRight;
    const bool top =
        m_grab == Handle::Top || m_grab == Handle::TopLeft || m_grab == Handle::TopRight;
    const bool bottom =
        m_grab == Handle::Bottom || m_grab == Handle::BottomLeft || m_grab == Handle::BottomRight;
    const QRect& r = m_pressRect;
    // The grabbed edge follows the mouse but stops where the sheet would fall below kMinSize. With
    // r.left() 100, r.right() 399 and kMinSize 80, left goes no further than 320, which leaves a
    // width of 399 + 1 - 320 = 80.
    if (left)
        m_rect.setLeft(std::min(r.left() + d.x(), r.right() + 1 - kMinSize));
    // The right edge likewise stops at r.left() - 1 + kMinSize. Edges that were not grabbed keep
    // their values from the press.
    if (right)
        m_rect.setRight(std::max(r.right() + d.x(), r.left() - 1 + kMinSize));
    if (top)
        m_rect.setTop(std::min(r.top() + d.y(), r.bottom() + 1 - kMinSize));
    if (bottom)
        m_rect.setBottom(std::max(r.bottom() + d.y(), r.top() - 1 + kMinSize));
}

void CoverSheet::Release()
{
    m_grab = Handle::None;
}

} // namespace lw
