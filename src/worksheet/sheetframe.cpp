/*
 * Places the parts above and below the body: logo, header fields, title, task and footer. Each
 * part above the body moves ctx.y down by its own height even when the sheet kind does not draw
 * it, so the parts below keep the same place on every kind. PlaceLogo sets ctx.y to a fresh value
 * and the others add to it, so the logo comes first. PlaceFooter draws at ctx.B, which must be set
 * beforehand.
 */
#include "worksheet/sheetframe.h"

#include "common/rounding.h"
#include "worksheet/sheetcontext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <QPainter>

namespace lw {

void PlaceLogo(SheetContext& ctx)
{
    const QImage& logo = ctx.doc.Header.LogoBild;
    // With no logo ctx.y starts at 0.
    if (logo.isNull() || logo.width() < 1) {
        ctx.y = 0;
        return;
    }
    // A non-finite size counts as 0; otherwise it is clamped to 0..1 of the short side. Size 0.3
    // gives lw 300, and a 600 by 200 logo then gets lh 100.
    const double fraction = std::isfinite(ctx.doc.Header.LogoGroesse)
                                ? std::clamp(ctx.doc.Header.LogoGroesse, 0.0, 1.0)
                                : 0.0;
    const int lw = roundHalfEven(fraction * kBlattKurz);
    const int lh = roundHalfEven(double(lw) * logo.height() / logo.width());
    int x = 0;
    // LogoAusricht 1 centres (W 1000, lw 300 gives x 350), 2 sets it right, any other value left.
    if (ctx.doc.Header.LogoAusricht == 1)
        x = roundHalfEven((ctx.W - lw) / 2.0);
    else if (ctx.doc.Header.LogoAusricht == 2)
        x = ctx.W - lw;
    if (ctx.full)
        ctx.picture(QRect(x, 0, lw, lh), logo);
    // One footer line height of space follows the logo.
    ctx.y = lh + ctx.th(kSchriftFuss);
}

void PlaceHeaderFields(SheetContext& ctx)
{
    struct Field {
        bool on;
        const char16_t* label;
        int weight;
    };
    const std::array<Field, 5> fields{{{ctx.opt.name, u"Name:", 3},
                                       {ctx.opt.klasse, u"Klasse:", 1},
                                       {ctx.opt.datum, u"Datum:", 1},
                                       {ctx.opt.fach, u"Fach:", 1},
                                       {ctx.opt.blattNr, u"Blatt-Nr.:", 1}}};
    // Name weighs 3, the others 1: with all five on, total is 7 and on W 1000 the name gets 429
    // units, each other field 143.
    int total = 0;
    for (const Field& f : fields)
        total += f.on ? f.weight : 0;
    // With no field on, no space is taken at all.
    if (total == 0)
        return;
    const int th = ctx.th(kSchriftKopf);
    if (ctx.full) {
        ctx.line(0, ctx.y + th, ctx.W, ctx.y + th);
        int x = 0;
        for (const Field& f : fields) {
            if (!f.on)
                continue;
            ctx.write(x, ctx.y, kSchriftKopf, QString::fromUtf16(f.label));
            x += roundHalfEven(double(f.weight) / total * ctx.W);
        }
    }
    // 2.5 header lines, drawn or not.
    ctx.y += roundHalfEven(th * 2.5);
}

void PlaceTitle(SheetContext& ctx)
{
    if (ctx.opt.title.isEmpty())
        return;
    ctx.y += roundHalfEven(ctx.th(kSchriftKopf) * 0.5);
    const int th = ctx.th(kSchriftTitel);
    // Unlike the header fields, the title is drawn on cut-out sheets as well.
    if (ctx.full || ctx.cutOut) {
        ctx.writeCentred(ctx.W / 2, ctx.y, kSchriftTitel, ctx.opt.title, true);
        // The frame runs from 0.3 of a title line above the text top to 1.3 below it.
        ctx.frame(0, ctx.y - roundHalfEven(th * 0.3), ctx.W, ctx.y + roundHalfEven(th * 1.3));
    }
    ctx.y += roundHalfEven(th * 2.0);
}

void PlaceTask(SheetContext& ctx)
{
    QString text = ctx.opt.task;
    // Trailing whitespace is cut; a task of only whitespace places nothing.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    if (text.isEmpty())
        return;
    // The added newline puts a blank line below the task into the measured height.
    text += QStringLiteral("\n");
    const QFont font = ctx.fonts.font(kSchriftAufgabe);
    const QRect area(0, ctx.y, ctx.W, ctx.H);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    ctx.p.setFont(font);
    // The height comes from the painter's wrapping within the page width, so it is the same
    // whether or not the text is drawn.
    const QRect needed = ctx.p.boundingRect(area, flags, text);
    if (ctx.full)
        ctx.p.drawText(area, flags, text);
    ctx.y += needed.height();
}

void PlaceFooter(SheetContext& ctx)
{
    if (!ctx.full && !ctx.cutOut)
        return;
    const int b = ctx.B;
    ctx.line(0, b, ctx.W, b);
    ctx.write(0, b, kSchriftFuss, QStringLiteral("Erstellt mit Lernwerk."));
    ctx.writeRight(ctx.W, b, kSchriftFuss, ctx.extras.webAddress);
    const QString& footer = ctx.doc.Header.Fusszeile;
    if (footer.isEmpty())
        return;
    const int top = b + ctx.th(kSchriftFuss);
    // FusszeileAusricht 1 centres, 2 sets right, any other value left, one footer line below the
    // rule.
    if (ctx.doc.Header.FusszeileAusricht == 1)
        ctx.writeCentred(ctx.W / 2, top, kSchriftFuss, footer);
    else if (ctx.doc.Header.FusszeileAusricht == 2)
        ctx.writeRight(ctx.W, top, kSchriftFuss, footer);
    else
        ctx.write(0, top, kSchriftFuss, footer);
}

} // namespace lw
