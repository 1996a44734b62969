#include "backgroundpictures.h"

#include <array>
#include <QPainter>
#include <QPainterPath>

namespace lw {
namespace {

const QColor kMargin(226, 223, 207);
const QColor kSunkenDark(171, 169, 158);
const QColor kSunkenLight(250, 247, 237);
const QColor kCream(244, 241, 226);
const QColor kPreviewBlue(206, 215, 230);

constexpr int kSunkenInset = 6; // where the frame lines lie, counted from each edge

// A flat margin with a sunken line around the inside: dark above and to the left,
// light below and to the right, as if the inside lay lower than the margin.
QImage sunkenFrame(QSize size, const QColor& inside)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kMargin);
    QPainter p(&image);
    const int left = kSunkenInset;
    const int top = kSunkenInset;
    const int right = size.width() - 1 - kSunkenInset;
    const int bottom = size.height() - 1 - kSunkenInset;
    p.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), inside);
    p.fillRect(QRect(QPoint(left, top), QPoint(right - 1, top)), kSunkenDark);
    p.fillRect(QRect(QPoint(left, top), QPoint(left, bottom - 1)), kSunkenDark);
    p.fillRect(QRect(QPoint(left, bottom), QPoint(right, bottom)), kSunkenLight);
    p.fillRect(QRect(QPoint(right, top), QPoint(right, bottom)), kSunkenLight);
    return image;
}

// A rounded blue band with a light rim on the margin colour. Only the corners are
// round, so the edges stay the same along their length and stretch cleanly.
QImage blueFrame(const QColor& inside)
{
    const QSize size(72, 72);
    QImage image(size, QImage::Format_RGB32);
    image.fill(kMargin);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    auto rounded = [&](qreal inset, qreal radius, const QColor& colour) {
        QPainterPath path;
        path.addRoundedRect(
            QRectF(inset, inset, size.width() - 2 * inset, size.height() - 2 * inset), radius,
            radius);
        p.fillPath(path, colour);
    };
    rounded(1, 8, QColor(52, 84, 148));
    rounded(3, 6, QColor(96, 130, 192));
    rounded(4, 5, QColor(72, 106, 170));
    rounded(7, 3, inside);
    return image;
}

QImage draw(BackgroundPicture picture)
{
    switch (picture) {
    case BackgroundPicture::BackTeileImg:
        return blueFrame(Qt::white);
    case BackgroundPicture::BackTeileImg2:
        return blueFrame(kPreviewBlue);
    case BackgroundPicture::BackTeileImg3:
        return sunkenFrame(QSize(72, 72), Qt::white);
    case BackgroundPicture::BackTeileImg3Tit:
        return sunkenFrame(QSize(59, 60), Qt::white);
    case BackgroundPicture::BackTeileImg4:
        return sunkenFrame(QSize(72, 72), kCream);
    }
    return {};
}

} // namespace

const QImage& BackgroundImage(BackgroundPicture picture)
{
    static const std::array<QImage, 5> images = {
        draw(BackgroundPicture::BackTeileImg), draw(BackgroundPicture::BackTeileImg2),
        draw(BackgroundPicture::BackTeileImg3), draw(BackgroundPicture::BackTeileImg3Tit),
        draw(BackgroundPicture::BackTeileImg4)};
    return images.at(static_cast<std::size_t>(picture));
}

const DialogColours& dialogColours()
{
    static const DialogColours colours = {
        BackgroundImage(BackgroundPicture::BackTeileImg3).pixelColor(0, 0),
        BackgroundImage(BackgroundPicture::BackTeileImg).pixelColor(30, 30),
        BackgroundImage(BackgroundPicture::BackTeileImg3).pixelColor(30, 30),
        BackgroundImage(BackgroundPicture::BackTeileImg4).pixelColor(30, 30),
    };
    return colours;
}

} // namespace lw
