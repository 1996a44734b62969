#pragma once

#include <functional>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QSizeF>
#include <QStaticText>
#include <QString>

class QPainter;

namespace lw {

// What stays the same between two redraws of a page: fonts, measured and shaped
// texts, and pictures already scaled to the size they are drawn at. Lives as long as
// the view; tools that draw one page make their own. Not shared between threads.
class RenderCache {
public:
    // The font of the given family, character height in pixels and style bits
    // (1 bold, 2 italic, 4 underlined).
    QFont font(const QString& family, int charHeight, int stil);

    // The extent of text laid out in font: wrapped at wrapWidth when that is above 0,
    // otherwise one line per line break.
    QSizeF measure(const QFont& font, const QString& text, qreal wrapWidth);

    // Draws text into box, wrapped at the box's width and aligned by flags
    // (Qt::AlignLeft/HCenter/Right, Qt::AlignTop/VCenter).
    void drawText(QPainter& painter, const QRectF& box, int flags, const QFont& font,
                  const QString& text);

    // picture at exactly size, linearly filtered and premultiplied, ready to blend.
    QImage scaledPicture(const QImage& picture, QSize size);

    // An opaque picture of size that paint draws once; key names everything paint's
    // result depends on. Drawing the same field again is then a copy of its pixels.
    QImage sprite(const QString& key, QSize size, const std::function<void(QPainter&)>& paint);

    void clear();

private:
    struct TextKey {
        QString fontKey;
        QString text;
        int width; // wrap or box width in 1/64 pixel; -1 unwrapped
        int flags;
        friend bool operator==(const TextKey&, const TextKey&) = default;
        friend size_t qHash(const TextKey& k, size_t seed = 0)
        {
            return qHashMulti(seed, k.fontKey, k.text, k.width, k.flags);
        }
    };
    struct FontKey {
        QString family;
        int height;
        int stil;
        friend bool operator==(const FontKey&, const FontKey&) = default;
        friend size_t qHash(const FontKey& k, size_t seed = 0)
        {
            return qHashMulti(seed, k.family, k.height, k.stil);
        }
    };
    struct PictureKey {
        qint64 cacheKey;
        int width;
        int height;
        friend bool operator==(const PictureKey&, const PictureKey&) = default;
        friend size_t qHash(const PictureKey& k, size_t seed = 0)
        {
            return qHashMulti(seed, k.cacheKey, k.width, k.height);
        }
    };

    void trim();

    QHash<FontKey, QFont> m_fonts;
    QHash<TextKey, QSizeF> m_sizes;
    QHash<TextKey, QStaticText> m_texts;
    QHash<PictureKey, QImage> m_pictures;
    QHash<QString, QImage> m_sprites;
    qint64 m_pictureBytes = 0;
};

// Line breaks of the Windows, Unix and old Mac kinds all end a line.
QString NormalisedLineBreaks(const QString& text);

} // namespace lw
