/*
 * Paints a sheet's objects onto a raster picture. startPicture starts from white, from the
 * document canvas composed by PageCanvas, or from the learning view. ObjectPicture then optionally
 * runs the document layout with the same painter and draws each pass's shown and accepted objects,
 * in drawing order or in list order. When the options ask for first letters on a worksheet,
 * drawOne briefly rewrites a caption object's text and TAusr in the document, and restores both
 * after drawing.
 */
#include "worksheet/objectpicture.h"

#include "common/rounding.h"
#include "document/documentlayout.h"
#include "editors/layouts.h"
#include "page/objectpainter.h"
#include "page/pagecanvas.h"
#include "page/viewstate.h"
#include "worksheet/sheetcontext.h"

#include <algorithm>
#include <QPainter>

namespace lw {

namespace {

// The first letter of a field, then blanks at 1.5 per further character, line breaks
// kept: what a worksheet that gives first letters writes into the box.
QString firstLetterText(const QString& text)
{
    // The check keeps text.front() from being called on an empty string.
    if (text.isEmpty())
        return text;
    QString out(text.front());
    double owed = 0.0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            out += c;
            continue;
        }
        // Each further character owes 1.5 blanks, so the blanks alternate between one and two. For
        // "Haus", the result is 'H' followed by 1 + 2 + 1 = 4 blanks, with 0.5 still owed. Line
        // breaks owe nothing.
        owed += 1.5;
        while (owed >= 1.0) {
            out += u' ';
            owed -= 1.0;
        }
    }
    return out;
}

// The objects are drawn in the picture's own pixels. A picture much narrower than the
// page would give them a few pixels only (a tiny base picture, or none): it is drawn
// at the page's width instead, its shape kept and its height bounded.
QSize canvasFor(const SheetContext& ctx)
{
    const QSize size = DocumentCanvasSize(ctx.doc);
    // A canvas at least half the page's width, or an empty one, is used as is.
    if (size.width() * 2 >= ctx.W || size.isEmpty())
        return size;
    // The height bound caps the canvas at 4 * H. For example, with W 1000, H 1625 and a canvas of
    // 200 x 100, the factor is min(5, 65) = 5, which gives 1000 x 500.
    const double factor = std::min(double(ctx.W) / size.width(), 4.0 * ctx.H / size.height());
    if (factor <= 1.0)
        return size;
    return {std::max(1, roundHalfEven(size.width() * factor)),
            std::max(1, roundHalfEven(size.height() * factor))};
}

QImage startPicture(SheetContext& ctx, PictureStart start)
{
    // A missing learning view falls through. Since the start is then not White, the base canvas is
    // composed instead.
    if (start == PictureStart::LearningView && !ctx.extras.learningView.isNull())
        return ctx.extras.learningView.convertToFormat(QImage::Format_RGB32);
    const QSize size = canvasFor(ctx);
    if (start == PictureStart::White) {
        QImage white(size, QImage::Format_RGB32);
        white.fill(Qt::white);
        return white;
    }
    PageCanvas canvas;
    return canvas.compose(ctx.doc, size);
}

void drawOne(QPainter& painter, SheetContext& ctx, int index, const DrawContext& draw)
{
    ObjDataTyp& obj = ctx.doc.Objektliste[index];
    // The object in the document is changed in place and restored after the draw, so DrawObject
    // sees the substituted text with TAusr 0.
    const bool substitute = draw.fieldTextInBox && obj.Typ == kTypAbfrageBeschriftung;
    if (!substitute) {
        DrawObject(painter, ctx.doc, index, draw);
        return;
    }
    const QString text = obj.Text;
    const qint32 alignment = obj.TAusr;
    obj.Text = firstLetterText(text);
    obj.TAusr = 0;
    DrawObject(painter, ctx.doc, index, draw);
    obj.Text = text;
    obj.TAusr = alignment;
}

} // namespace

PictureStart StartFor(const SheetContext& ctx, bool showBase, bool withDrawings)
{
    // Without ctx.full, the start is always white. withDrawings takes precedence over showBase.
    if (!ctx.full)
        return PictureStart::White;
    if (withDrawings)
        return PictureStart::LearningView;
    return showBase ? PictureStart::BasePicture : PictureStart::White;
}

QImage ObjectPicture(SheetContext& ctx, PictureStart start, LayoutUse layout,
                     const QList<ObjectPass>& passes)
{
    QImage picture = startPicture(ctx, start);
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const int printMode = ctx.opt.printMode();

    if (layout != LayoutUse::None) {
        LayoutTarget target;
        // With Place, the layout gets no painter, so it only positions its objects.
        target.painter = layout == LayoutUse::PlaceAndDraw ? &painter : nullptr;
        target.pageSize = picture.size();
        target.printMode = printMode;
        RunDocumentLayout(ctx.doc, false, target);
    }

    ViewState state;
    state.printMode = printMode;
    DrawContext draw = DrawContext::forPage(picture.size(), state, &ctx.fonts.cache());
    draw.boxSizeStep = ctx.opt.boxSize;
    draw.fieldTextInBox = ctx.opt.firstLetters && ctx.opt.kind == SheetKind::Arbeitsblatt;

    const QList<int> zOrder = DrawingOrder(ctx.doc);
    for (const ObjectPass& pass : passes) {
        for (int n = 0; n < ctx.doc.Objektliste.size(); ++n) {
            // DrawingOrder must give an index for every object, because at(n) is used for each n.
            const int index = pass.zOrder ? zOrder.at(n) : n;
            const ObjDataTyp& obj = ctx.doc.Objektliste.at(index);
            if (!IsObjectShown(obj, state) || !pass.accept(obj))
                continue;
            drawOne(painter, ctx, index, draw);
        }
    }
    return picture;
}

} // namespace lw
