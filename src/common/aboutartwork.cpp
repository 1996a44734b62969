/*
 * Paints the program icon and two small pictures with QPainter into transparent ARGB images, using
 * the fixed colour constants and fixed coordinates. Each function starts from canvas, turns on
 * antialiasing and returns its image by value.
 */
#include "aboutartwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace lw {
namespace {

const QColor kBlue(52, 84, 148);
const QColor kCover(96, 130, 192);
const QColor kPaper(255, 255, 255);
const QColor kInk(81, 81, 78);
const QColor kCardCream(244, 241, 226);

QImage canvas(int width, int height)
{
    // Filled with transparent, so anything left unpainted stays see-through.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void textLines(QPainter& p, const QRectF& area, int count, qreal gap)
{
    p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        const qreal y = area.top() + i * gap;
        // Every third line, i = 2, 5 and so on, is cut short by 35 % of the width; at width 54 it
        // ends 18.9 units early.
        const qreal shorten = (i % 3 == 2) ? area.width() * 0.35 : 0;
        p.drawLine(QPointF(area.left(), y), QPointF(area.right() - shorten, y));
    }
}

} // namespace

QImage ProgramIconImage(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The coordinates below lie on a 48 by 48 grid and the scale maps them to the requested size,
    // e.g. size 96 doubles each of them.
    p.scale(size / 48.0, size / 48.0);
    QPainterPath page;
    page.addRoundedRect(QRectF(4, 2, 40, 44), 4, 4);
    p.fillPath(page, kBlue);
    p.fillRect(QRectF(8, 6, 32, 36), kPaper);
    p.fillRect(QRectF(11, 10, 26, 7), kCover);
    p.setPen(QPen(kInk, 1.5));
    p.drawRect(QRectF(11, 21, 26, 7));
    p.fillRect(QRectF(11, 32, 18, 6), kCover);
    return image;
}

QImage AboutBoardPicture()
{
    // Fixed at 112 by 104 pixels with no scaling, unlike the icon.
    QImage image = canvas(112, 104);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(2, 6, 108, 80), 6, 6);
    p.fillPath(frame, QColor(120, 86, 52));
    QLinearGradient board(QPointF(0, 10), QPointF(0, 82));
    board.setColorAt(0, QColor(46, 92, 70));
    board.setColorAt(1, QColor(32, 70, 52));
    p.fillRect(QRectF(8, 12, 96, 68), board);
    p.setPen(QPen(QColor(236, 236, 228), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 26), QPointF(58, 26));
    p.drawLine(QPointF(16, 40), QPointF(44, 40));
    // A covered field, its cover folded back at one corner.
    p.fillRect(QRectF(52, 36, 44, 14), kCover);
    QPolygonF fold;
    fold << QPointF(84, 50) << QPointF(96, 50) << QPointF(96, 40);
    p.setBrush(QColor(200, 212, 236));
    p.setPen(Qt::NoPen);
    p.drawPolygon(fold);
    p.fillRect(QRectF(16, 58, 30, 12), kCover);
    p.setPen(QPen(QColor(236, 236, 228), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(54, 58, 30, 12));
    p.fillRect(QRectF(40, 86, 32, 6), QColor(120, 86, 52));
    p.fillRect(QRectF(26, 92, 60, 6), QColor(96, 68, 40));
    return image;
}

QImage AboutWorksheetPicture()
{
    QImage image = canvas(112, 104);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn from the back, i = 2 first, so the white front sheet at i = 0 is painted last over the
    // others; each sheet behind lies 8 right and 6 down and is cream.
    for (int i = 2; i >= 0; --i) {
        const QRectF sheet(14 + i * 8, 4 + i * 6, 70, 88);
        p.setPen(QPen(QColor(171, 169, 158), 1));
        p.setBrush(i == 0 ? kPaper : kCardCream);
        p.drawRect(sheet);
    }
    const QRectF front(14, 4, 70, 88);
    p.fillRect(QRectF(front.left() + 8, front.top() + 8, 40, 6), kBlue);
    textLines(p, QRectF(front.left() + 8, front.top() + 24, 54, 60), 6, 9);
    // A write-in gap with its solution in red.
    p.setPen(QPen(QColor(200, 30, 30), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(front.left() + 30, front.top() + 50),
               QPointF(front.left() + 52, front.top() + 50));
    return image;
}

} // namespace lw
