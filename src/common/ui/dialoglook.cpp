/*
 * Gives windows the common look by putting one named background child behind their other children
 * and recolouring all their push buttons. ApplyDialogLook reuses a background that
 * DialogBackground finds by its object name, else it makes one. The background filters its
 * window's resize events to keep covering it and stay lowest. It paints a framed image cached
 * until its size or picture changes.
 */
#include "dialoglook.h"

#include "common/framedbackground.h"
#include "common/ui/tbitbtn2.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace lw {
namespace {

// DialogBackground looks for this name among direct children only, so it must match what the
// constructor sets.
const QString kBackgroundName = QStringLiteral("MainBackImg");

// Lies under every other child and fills the whole client area of its window.
class BackgroundWidget final : public QWidget {
    Q_OBJECT
public:
    BackgroundWidget(QWidget* window, BackgroundPicture picture)
        : QWidget(window)
        , m_picture(picture)
    {
        setObjectName(kBackgroundName);
        // Clicks pass through to the window itself, so the background never takes mouse input.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window->rect());
        lower();
        // The filter is how the widget follows resizes of its window.
        window->installEventFilter(this);
    }

    void setPicture(BackgroundPicture picture)
    {
        // An unchanged picture keeps the cache and avoids a repaint, since the look is applied
        // again on each activation.
        if (picture == m_picture)
            return;
        m_picture = picture;
        // An emptied cache makes the next paintEvent rebuild the image from the new picture.
        m_cache = {};
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
            lower();
        }
        // Returning false lets the window still handle its own resize.
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        // The framed image is rebuilt only when the size differs, so plain repaints just copy the
        // cache.
        if (m_cache.size() != size())
            m_cache = FramedBackground(BackgroundImage(m_picture), size());
        QPainter painter(this);
        painter.drawImage(0, 0, m_cache);
    }

private:
    BackgroundPicture m_picture;
    QImage m_cache;
};

} // namespace

void ApplyDialogLook(QWidget* dialog, BackgroundPicture picture)
{
    if (!dialog)
        return;
    // The cast holds because DialogBackground only returns widgets of the background class.
    if (auto* background = static_cast<BackgroundWidget*>(DialogBackground(dialog))) {
        background->setPicture(picture);
        // Geometry and stacking are set again so a reused background still covers the window and
        // lies below every child.
        background->setGeometry(dialog->rect());
        background->lower();
    } else {
        // The dialog owns the new background as its parent; no pointer is kept.
        new BackgroundWidget(dialog, picture);
    }
    // findChildren searches all descendants, so buttons inside nested panels get the colour too.
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, ButtonColour());
        button->setPalette(palette);
        button->setCursor(Qt::ArrowCursor);
        // The own button paints its face in its own colour, not the palette's.
        if (auto* own = qobject_cast<TBitBtn2*>(button))
            own->SetColor(ButtonColour());
    }
}

QWidget* DialogBackground(QWidget* dialog)
{
    return dialog
               ? dialog->findChild<BackgroundWidget*>(kBackgroundName, Qt::FindDirectChildrenOnly)
               : nullptr;
}

void SetPanelColour(QWidget* panel, const QColor& colour)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    // Without autoFillBackground the panel would not paint the Window colour set above.
    panel->setAutoFillBackground(true);
}

} // namespace lw

#include "dialoglook.moc"
