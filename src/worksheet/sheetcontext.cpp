/*
 * Holds the state of one page build: painter, document, options, extras and fonts, with page size
 * and sheet kind taken from the options once. The write, line, frame and picture helpers wrap the
 * painter in sheet units so each part of the page draws the same way.
 */
#include "worksheet/sheetcontext.h"

#include "common/rounding.h"

#include <algorithm>
#include <QPainter>

namespace lw {

namespace {

// Single-line text in a huge unclipped box, so position alone decides where it lands.
constexpr int kTextFlags = Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
// Wide enough for any line of the page; the box only anchors the text.
constexpr int kWeit = 100000;

} // namespace

SheetContext::SheetContext(QPainter& painter, Document& document, WorksheetOptions& options,
                           const WorksheetExtras& extrasIn)
    : p(painter)
    , doc(document)
    , opt(options)
    , extras(extrasIn)
    , fonts(document.Schriftart)
{
    const QSize size = SheetSize(options.landscape);
    W = size.width();
    H = size.height();
    full = options.full();
    solution = options.solution();
    cutOut = options.cutOut();
    // Columns apply to cut-out sheets only, clamped to 1..20: 0 becomes 1 and 25 becomes 20.
    columns = cutOut ? std::clamp(options.columns, 1, 20) : 1;
    // A first question below 1 is taken as 1.
    firstQuestion = std::max(1, options.firstQuestion);
}

void SheetContext::write(int x, int top, int size, const QString& text, bool bold)
{
    p.setFont(fonts.font(size, bold));
    p.drawText(QRect(x, top, kWeit, kWeit), Qt::AlignLeft | kTextFlags, text);
}

void SheetContext::writeRight(int right, int top, int size, const QString& text)
{
    const QFont font = fonts.font(size);
    // The measured width is rounded: right 1000 and a width of 123.4 start the text at 877.
    write(right - roundHalfEven(fonts.width(font, text)), top, size, text);
}

void SheetContext::writeCentred(int centre, int top, int size, const QString& text, bool bold)
{
    p.setFont(fonts.font(size, bold));
    // The box reaches kWeit to either side of centre, so AlignHCenter centres the text on it.
    p.drawText(QRect(centre - kWeit, top, 2 * kWeit, kWeit), Qt::AlignHCenter | kTextFlags,
               text);
}

void SheetContext::line(int x1, int y1, int x2, int y2)
{
    p.drawLine(x1, y1, x2, y2);
}

void SheetContext::frame(int left, int top, int right, int bottom)
{
    // right and bottom are exclusive: frame(0, 10, 1000, 50) outlines (0,10) to (999,49).
    p.drawRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void SheetContext::picture(const QRect& target, const QImage& image)
{
    if (target.isEmpty() || image.isNull())
        return;
    // White goes down first so transparent parts of the image show white.
    p.fillRect(target, Qt::white);
    p.drawImage(target, image);
}

} // namespace lw
