/*
 * Caches fonts, text extents, prepared static texts and scaled or painted images so repeated
 * redraws reuse them. Each lookup method builds its value on a miss. It calls trim just before
 * inserting, so a table is checked against its limit only when it grows, and the new entry always
 * survives. Trim never evicts single entries: it empties a whole table. Pictures and sprites share
 * one byte count and are dropped together, while fonts are kept until clear.
 */
#include "page/rendercache.h"

#include "common/rounding.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

namespace lw {

namespace {

// Far beyond any page: "no limit" for the text measurement.
constexpr qreal kUnbegrenzt = 1.0e6;
// Entries beyond these limits are dropped all at once; a page never comes close.
constexpr qsizetype kMaxTexte = 20000;
// 256 MiB (268,435,456 bytes), shared by scaled pictures and sprites.
constexpr qint64 kMaxBildBytes = 256LL * 1024 * 1024;

int widthKey(qreal width)
{
    // Quantises widths to 1/64 pixel so nearly equal floating widths share an entry, e.g. 100.3
    // gives 6419. Every width of 0 or below maps to -1, the unwrapped key.
    return width > 0 ? roundHalfEven(width * 64.0) : -1;
}

} // namespace

QString NormalisedLineBreaks(const QString& text)
{
    // Text without any carriage return is returned unchanged, with no copy made.
    if (!text.contains(u'\r'))
        return text;
    QString result = text;
    // CRLF must go first so the pair becomes one break; replacing lone CR first would turn
    // "a\r\nb" into two breaks.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(u'\r', u'\n');
    return result;
}

QFont RenderCache::font(const QString& family, int charHeight, int stil)
{
    const FontKey key{family, charHeight, stil};
    const auto it = m_fonts.constFind(key);
    if (it != m_fonts.constEnd())
        return *it;
    QFont f(family);
    // A character height without the internal leading is what QFont calls the pixel size.
    f.setPixelSize(charHeight < 1 ? 1 : charHeight);
    // Style bits combine: stil 5 is bold and underlined, 3 is bold italic.
    f.setBold((stil & 1) != 0);
    f.setItalic((stil & 2) != 0);
    f.setUnderline((stil & 4) != 0);
    // Unhinted outlines scale in proportion with the page, so a label keeps its shape
    // at every window size and zoom.
    f.setHintingPreference(QFont::PreferNoHinting);
    m_fonts.insert(key, f);
    return f;
}

QSizeF RenderCache::measure(const QFont& font, const QString& text, qreal wrapWidth)
{
    // Alignment does not change the extent, so the flags field is 0 here.
    const TextKey key{font.key(), text, widthKey(wrapWidth), 0};
    const auto it = m_sizes.constFind(key);
    if (it != m_sizes.constEnd())
        return *it;
    const QFontMetricsF metrics(font);
    const int flags = Qt::AlignLeft | Qt::AlignTop | (wrapWidth > 0 ? Qt::TextWordWrap : 0);
    // Without a wrap width the area is effectively unlimited, so lines end only at line breaks.
    const QRectF area(0, 0, wrapWidth > 0 ? wrapWidth : kUnbegrenzt, kUnbegrenzt);
    const QSizeF size = metrics.boundingRect(area, flags, NormalisedLineBreaks(text)).size();
    trim();
    m_sizes.insert(key, size);
    return size;
}

void RenderCache::drawText(QPainter& painter, const QRectF& box, int flags, const QFont& font,
                           const QString& text)
{
    painter.setFont(font);
    // Underlined or struck-out text bypasses the cache and is shaped on every call.
    if (font.underline() || font.strikeOut()) {
        // Shaped text puts the lines of aligned text at the wrong place; such texts
        // are rare enough to be laid out anew each time.
        painter.drawText(box, flags | Qt::TextWordWrap, NormalisedLineBreaks(text));
        return;
    }
    const int horizontal = flags & Qt::AlignHorizontal_Mask;
    // Horizontal alignment is part of the key because the static text lays out aligned lines.
    // Vertical alignment is applied only when drawing, so it is left out.
    const TextKey key{font.key(), text, widthKey(box.width()), horizontal};
    auto it = m_texts.find(key);
    if (it == m_texts.end()) {
        QString lines = NormalisedLineBreaks(text);
        // Each source line break becomes a line separator, so the static text breaks there.
        lines.replace(u'\n', QChar::LineSeparator);
        QStaticText shaped(lines);
        shaped.setTextFormat(Qt::PlainText);
        shaped.setTextWidth(box.width());
        QTextOption option(Qt::Alignment(horizontal == 0 ? int(Qt::AlignLeft) : horizontal));
        option.setWrapMode(QTextOption::WordWrap);
        shaped.setTextOption(option);
        // Lays the text out once with this font, before the first draw.
        shaped.prepare(QTransform(), font);
        trim();
        it = m_texts.insert(key, shaped);
    }
    qreal top = box.top();
    // Centres by half the spare height, e.g. box 40 and text 24 moves top down by 8; taller text
    // moves it up.
    if (flags & Qt::AlignVCenter)
        top += (box.height() - it->size().height()) / 2.0;
    painter.drawStaticText(QPointF(box.left(), top), *it);
}

QImage RenderCache::scaledPicture(const QImage& picture, QSize size)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    // An image's cacheKey changes when its pixels change, so an edited picture gets a new entry.
    const PictureKey key{picture.cacheKey(), size.width(), size.height()};
    const auto it = m_pictures.constFind(key);
    if (it != m_pictures.constEnd())
        return *it;
    const QImage premultiplied = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A picture already at the target size is only converted, not resampled.
    QImage scaled = premultiplied.size() == size ? premultiplied
                                                 : premultiplied.scaled(size, Qt::IgnoreAspectRatio,
                                                                        Qt::SmoothTransformation);
    trim();
    m_pictureBytes += scaled.sizeInBytes();
    m_pictures.insert(key, scaled);
    return scaled;
}

QImage RenderCache::sprite(const QString& key, QSize size,
                           const std::function<void(QPainter&)>& paint)
{
    if (size.isEmpty())
        return {};
    const auto it = m_sprites.constFind(key);
    // A sprite is reused only at the same size; any other size is painted again and replaces it
    // under the key.
    if (it != m_sprites.constEnd() && it->size() == size)
        return *it;
    QImage image(size, QImage::Format_RGB32);
    // White fill, so whatever paint leaves untouched is white in the opaque image.
    image.fill(Qt::white);
    {
        // The painter ends at the closing brace, before the image is stored and returned.
        QPainter painter(&image);
        paint(painter);
    }
    trim();
    m_pictureBytes += image.sizeInBytes();
    m_sprites.insert(key, image);
    return image;
}

void RenderCache::clear()
{
    // Unlike trim, this also drops fonts.
    m_fonts.clear();
    m_sizes.clear();
    m_texts.clear();
    m_pictures.clear();
    m_sprites.clear();
    m_pictureBytes = 0;
}

void RenderCache::trim()
{
    if (m_sizes.size() > kMaxTexte)
        m_sizes.clear();
    if (m_texts.size() > kMaxTexte)
        m_texts.clear();
    // Sprites count toward the byte total too, so both image tables go together.
    if (m_pictureBytes > kMaxBildBytes || m_sprites.size() > kMaxTexte) {
        m_pictures.clear();
        m_sprites.clear();
        m_pictureBytes = 0;
    }
}

} // namespace lw
