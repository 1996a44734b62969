#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>

namespace lw {

// The movable sheet a teacher lays over part of the view image to hide it. Geometry in
// pixels of whatever the sheet lies on; the widget that draws it only forwards the mouse.
class CoverSheet {
public:
    enum class Handle {
        None,
        Body,
        Left,
        Right,
        Top,
        Bottom,
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight,
    };
    enum class Cursor { Arrow, Hand, SizeHor, SizeVer, SizeFDiag, SizeBDiag };

    static constexpr int kHandleSize = 40;
    // Small enough to tuck away, large enough that every handle can still be grabbed.
    static constexpr int kMinSize = 2 * kHandleSize;
    static constexpr QRgb kColour = 0xFFC7C7B8;

    bool visible() const { return m_visible; }
    bool moved() const { return m_moved; }
    QRect rect() const { return m_rect; }

    // "Abdeckblatt einblenden": over the whole view image, shown, not moved.
    void ShowOver(const QRect& viewImage);
    // "Abdeckblatt ausblenden"
    void Hide();
    // The tool bar button: a sheet lying untouched goes away; a moved or hidden one
    // comes back over the whole view image.
    void Toggle(const QRect& viewImage);

    // The part of the sheet under a point; None outside it or while it is hidden.
    Handle HandleAt(QPoint p) const;
    static Cursor CursorFor(Handle handle);

    // The left button went down; false when it missed the sheet.
    bool Press(QPoint p);
    // The mouse moved with the left button held: the grabbed part follows.
    void MoveTo(QPoint p);
    void Release();
    bool dragging() const { return m_grab != Handle::None; }

private:
    QRect m_rect;
    bool m_visible = false;
    bool m_moved = false;
    Handle m_grab = Handle::None;
    QPoint m_pressPoint;
    QRect m_pressRect;
};

} // namespace lw
