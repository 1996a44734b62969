#include "startpicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace lw {

QImage StartPicture()
{
    // Drawn rather than loaded: it has to exist even when no resource file does.
    QImage picture(870, 609, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, picture.height());
    sky.setColorAt(0.0, QColor(0xF4, 0xF7, 0xFA));
    sky.setColorAt(1.0, QColor(0xDD, 0xE6, 0xEE));
    p.fillRect(picture.rect(), sky);
    const QPointF centre(picture.width() * 0.72, picture.height() * 0.62);
    QRadialGradient glow(centre, picture.height() * 0.55);
    glow.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF, 170));
    glow.setColorAt(1.0, QColor(0xFF, 0xFF, 0xFF, 0));
    p.fillRect(picture.rect(), glow);
    return picture;
}

} // namespace lw
