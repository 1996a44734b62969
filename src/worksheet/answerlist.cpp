/*
 * Builds the answer list below a worksheet. HasAnswerList decides from the document type and the
 * options whether a list is needed at all. SelectAnswers picks the query objects of that type and
 * splits them into pictures and single-line texts; the texts are sorted case-insensitively and the
 * pictures mixed by FixedSeedRandom. PlaceAnswerList places the pictures first, then the texts,
 * either as framed cards for cutting out or as lines joined by " - ", and moves ctx.y down past
 * everything it placed. Without the full or cut-out layout, pictures and text lines are only
 * measured, so the height still counts.
 */
#include "worksheet/answerlist.h"

#include "common/rounding.h"
#include "document/document.h"
#include "document/objectkinds.h"
#include "page/richtextline.h"
#include "worksheet/sheetcontext.h"
#include "worksheet/singleline.h"

#include <algorithm>
#include <QPainter>

namespace lw {

namespace {

// The font size of cut-out cards.
constexpr int kSchriftKarte = 25;
const QString kTrenner = QStringLiteral(" - ");

// Which objects go into the list depends on the document type. Gap texts add labels and pictures
// only with moreObjects, and false words only for the false-word subtype. Single questions count
// from firstQuestion on, the cross type takes only active objects, and any other type takes none.
bool selected(const Document& doc, const ObjDataTyp& obj, const WorksheetOptions& opt)
{
    const int typ = obj.Typ;
    switch (doc.Header.DokTyp) {
    case kDokTypFreieZuordnung:
        return kinds::isOneOf(typ, {kTypAbfrageBeschriftung, kTypAbfrageBild});
    case kDokTypLueckentext:
        if (kinds::isOneOf(typ, {kTypLueckenfeld, kTypZelleAbfrageBild, kTypZelleAbfrageText}))
            return true;
        if (opt.moreObjects && kinds::isOneOf(typ, {kTypAbfrageBeschriftung, kTypAbfrageBild}))
            return true;
        return doc.Header.DokUnterTyp == kUnterTypLueckentextFalschwoerter &&
               typ == kTypFalschesWort;
    case kDokTypEinzelfragen:
        return typ == kTypFrageAntwort && obj.FrageNummer >= opt.firstQuestion;
    case kDokTypCluster:
        return kinds::isOneOf(typ, {kTypKorbText, kTypKorbBild, kTypAbfrageBeschriftung,
                                    kTypAbfrageBild});
    case kDokTypUeberKreuz:
        return kinds::isOneOf(typ, {kTypKreuzText, kTypKreuzBild}) && obj.Aktiv;
    case kDokTypKreuzwortraetsel:
        return kinds::isOneOf(typ,
                              {kTypAbfrageBeschriftung, kTypAbfrageBild, kTypKreuzwortFeld});
    default:
        return false;
    }
}

bool isPictureKind(int typ)
{
    return kinds::isOneOf(typ, {kTypAbfrageBild, kTypZelleAbfrageBild, kTypKorbBild,
                                kTypKreuzBild});
}

// The column copies of a card: copy c (from 0) starts at x + round((W - x) / columns c).
int columnX(const SheetContext& ctx, int x, int c)
{
    // Example: with W 1000, x 0 and 3 columns, copy 2 starts at round(666.67) = 667.
    return x + roundHalfEven(double(ctx.W - x) / ctx.columns * c);
}

// The lines of the rich-text renderer for a line too wide for the page.
int setWideLine(SheetContext& ctx, const QString& text, int x, int top, bool draw)
{
    RichTextLineInput in;
    in.painter = draw ? &ctx.p : nullptr;
    in.fontFamily = ctx.fonts.family();
    // The right edge is 97% of the page width; for example, W 1000 gives 970. When draw is false
    // there is no painter and the line is only measured. The renderer's result is used as the
    // bottom of the text.
    in.rightEdge = roundHalfEven(ctx.W * 0.97);
    in.measureOnly = !draw;
    in.fontHeight = kSchriftListe;
    in.text = text;
    in.x = x;
    in.y = top;
    in.stopBelow = ctx.H * 4;
    return DrawRichTextLine(in);
}

void placePictures(SheetContext& ctx, const QList<QImage>& pictures, bool textsFollow, int size)
{
    const int th = ctx.th(size);
    const QFont font = ctx.fonts.font(size);
    int x = 0;
    QString separator = kTrenner;
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const QImage& picture = pictures.at(i);
        // Each picture is two text heights tall and keeps its aspect ratio; a picture of height 0
        // gets width 0. Example: th 20 gives h 40, and a 300 by 150 picture becomes 80 wide.
        const int h = roundHalfEven(th * 2.0);
        const int w = picture.height() > 0 ? roundHalfEven(double(h) * picture.width() / picture.height()) : 0;
        // The last picture loses its separator when no texts follow it.
        if (i == pictures.size() - 1 && !textsFollow)
            separator.clear();
        const int sepWidth = roundHalfEven(ctx.fonts.width(font, separator));
        // When the picture and its separator would pass the page width, a new row starts 2.5 text
        // heights lower.
        if (x + w + sepWidth > ctx.W) {
            x = 0;
            ctx.y += roundHalfEven(th * 2.5);
        }
        if (ctx.full || ctx.cutOut) {
            for (int c = 0; c < ctx.columns; ++c) {
                int left = columnX(ctx, x, c);
                // On cut-out sheets the picture moves right by half a separator width, so its
                // frame has an equal margin on each side.
                if (ctx.cutOut)
                    left += sepWidth / 2;
                ctx.picture(QRect(left, ctx.y, w, h), picture);
                if (ctx.cutOut)
                    ctx.frame(left - sepWidth / 2, ctx.y - roundHalfEven(th * 0.25),
                              left + w + sepWidth / 2, ctx.y + h + roundHalfEven(th * 0.25));
            }
        }
        x += w;
        if (ctx.full)
            ctx.write(x, ctx.y + roundHalfEven(th * 0.5), size, separator);
        x += sepWidth;
        // On cut-out sheets every picture gets a row of its own, with 6 extra pixels of space.
        if (ctx.cutOut) {
            x = 0;
            ctx.y += roundHalfEven(th * 2.5) + 6;
        }
    }
    // A row that was only partly filled is closed here.
    if (x != 0) {
        x = 0;
        ctx.y += roundHalfEven(th * 2.5);
    }
    // An empty separator means the pictures ended the list, so one more text height of space
    // follows.
    if (separator.isEmpty())
        ctx.y += th;
}

void outputLine(SheetContext& ctx, const QString& line, int th)
{
    const QFont font = ctx.fonts.font(kSchriftListe);
    if (ctx.fonts.width(font, line) > ctx.W) {
        // A line too wide for the page goes to the rich-text renderer, starting 0.4 text heights
        // higher, and is drawn only in the full layout. Setting y to bottom minus the step makes
        // the step below land y exactly on the renderer's bottom.
        const int bottom = setWideLine(ctx, line, 0, ctx.y - roundHalfEven(th * 0.4), ctx.full);
        ctx.y = bottom - roundHalfEven(th * 1.25);
    } else if (ctx.full) {
        ctx.write(0, ctx.y, kSchriftListe, line);
    }
    ctx.y += roundHalfEven(th * 1.25);
}

void placeTextLines(SheetContext& ctx, QStringList texts)
{
    const int th = ctx.th(kSchriftListe);
    const QFont font = ctx.fonts.font(kSchriftListe);
    // Separators are appended only in the full layout; otherwise lines are measured without them.
    if (ctx.full) {
        for (qsizetype i = 0; i + 1 < texts.size(); ++i)
            texts[i] += kTrenner;
    }
    QString line;
    for (const QString& entry : texts) {
        // The lines are packed greedily. A line always takes at least one entry, even one wider
        // than the page; outputLine then sends that line to the renderer.
        if (line.isEmpty() || ctx.fonts.width(font, line + entry) <= ctx.W) {
            line += entry;
            continue;
        }
        outputLine(ctx, line, th);
        line = entry;
    }
    if (!line.isEmpty())
        outputLine(ctx, line, th);
}

void placeTextCards(SheetContext& ctx, const QStringList& texts)
{
    const int th = ctx.th(kSchriftKarte);
    const QFont font = ctx.fonts.font(kSchriftKarte);
    for (const QString& entry : texts) {
        // One space on each side pads the text inside its frame.
        const QString card = u' ' + entry + u' ';
        const int width = roundHalfEven(ctx.fonts.width(font, card));
        // A card wider than the page is drawn at full width once per column, each copy below the
        // one before it.
        if (width > ctx.W) {
            for (int c = 0; c < ctx.columns; ++c) {
                const int top = ctx.y;
                ctx.y = setWideLine(ctx, card, 0, top, true);
                ctx.frame(0, top - roundHalfEven(th * 0.125), ctx.W, ctx.y);
            }
        } else {
            for (int c = 0; c < ctx.columns; ++c) {
                const int x = columnX(ctx, 0, c);
                ctx.write(x, ctx.y, kSchriftKarte, card);
                ctx.frame(x, ctx.y - roundHalfEven(th * 0.125), x + width,
                          ctx.y + roundHalfEven(th * 1.125));
            }
        }
        // Between cards there are 1.25 text heights plus 6 pixels.
        ctx.y += roundHalfEven(th * 1.25) + 6;
    }
    if (!texts.isEmpty())
        ctx.y += roundHalfEven(th * 1.25);
}

} // namespace

int FixedSeedRandom::next(int n)
{
    // The state advances even when n is below 1. For a seed below 2^32 the result lies in 0 to
    // n-1; for example, seed 0x80000000 with n 10 gives 5.
    m_seed = m_seed * 134775813u + 1u;
    if (n < 1)
        return 0;
    return int((quint64(m_seed) * quint64(n)) >> 32);
}

bool HasAnswerList(const Document& doc, const WorksheetOptions& options)
{
    const qint32 typ = doc.Header.DokTyp;
    // A cross document with cut-out cards always has a list. Any other type needs cut-out cards or
    // answer texts, and multiple choice and cross documents are excluded there.
    if (options.cutOut() && typ == kDokTypUeberKreuz)
        return true;
    return (options.cutOut() || options.answerTexts) && typ != kDokTypMultipleChoice &&
           typ != kDokTypUeberKreuz;
}

AnswerSelection SelectAnswers(const Document& doc, const WorksheetOptions& options)
{
    AnswerSelection out;
    for (const ObjDataTyp& obj : doc.Objektliste) {
        if (!selected(doc, obj, options))
            continue;
        if (isPictureKind(obj.Typ))
            out.pictures.append(obj.Bild);
        else
            out.texts.append(SingleLineText(obj.Text));
    }
    // The sort is stable, so texts that differ only in case keep the order of the objects.
    std::stable_sort(out.texts.begin(), out.texts.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // A new generator is made on every call, so the picture order depends only on its starting
    // state and the number of pictures. Each position swaps with a random index anywhere in the
    // list.
    FixedSeedRandom random;
    const int count = int(out.pictures.size());
    for (int i = 0; i < count; ++i)
        out.pictures.swapItemsAt(i, random.next(count));
    return out;
}

void PlaceAnswerList(SheetContext& ctx)
{
    if (!HasAnswerList(ctx.doc, ctx.opt))
        return;
    const AnswerSelection answers = SelectAnswers(ctx.doc, ctx.opt);
    // Pictures use the card size on cut-out sheets and the list size otherwise.
    const int size = ctx.cutOut ? kSchriftKarte : kSchriftListe;
    if (!answers.pictures.isEmpty())
        placePictures(ctx, answers.pictures, !answers.texts.isEmpty(), size);
    if (ctx.cutOut)
        placeTextCards(ctx, answers.texts);
    else
        placeTextLines(ctx, answers.texts);
    // One text height of space ends the answer list.
    ctx.y += ctx.th(size);
}

} // namespace lw
