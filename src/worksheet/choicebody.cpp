/*
 * Lays out multiple-choice questions one below another from ctx.y. Each question gets its numbered
 * text, an optional picture on the left and its answers, each with a box. PlaceChoiceBody numbers
 * every choice object and skips those before ctx.firstQuestion. For each remaining question it
 * runs layChoice once without drawing to measure it, then again drawing, and stops at the first
 * question that would reach 1.5 text heights above the page end. Frames, boxes, pictures and text
 * appear only when ctx.full; the tick or cross appears only when ctx.solution.
 */
#include "common/rounding.h"
#include "document/document.h"
#include "editors/multiplechoice.h"
#include "worksheet/bodies.h"
#include "worksheet/questionrows.h"
#include "worksheet/sheetcontext.h"

#include <algorithm>
#include <QPainter>

namespace lw {

namespace {

// A picture of height h at most maxWidth wide (then lower), by its aspect.
QSize fitted(const QImage& picture, int h, int maxWidth)
{
    if (picture.isNull() || picture.height() < 1)
        return {};
    // Example: a 200×100 picture at h 80 gives w 160; with maxWidth 100, w becomes 100 and h is
    // recomputed as 50, keeping the aspect.
    int w = roundHalfEven(double(h) * picture.width() / picture.height());
    if (w > maxWidth) {
        w = maxWidth;
        h = roundHalfEven(double(w) * picture.height() / picture.width());
    }
    return {w, h};
}

// The tick or the cross in an answer box on solution sheets.
void drawMark(SheetContext& ctx, const QRect& box, bool right)
{
    const QImage& mark = right ? ctx.extras.tick : ctx.extras.cross;
    if (!mark.isNull())
        ctx.p.drawImage(box, mark);
}

struct Answer {
    bool right = true;
    QString text;
    int index = 0;
};

QList<Answer> answersOf(const QString& item)
{
    QList<Answer> out;
    int index = 0;
    for (const QString& line : AnswerLines(item, kBildAntwAnzahl * 10)) {
        if (line.trimmed().isEmpty())
            continue;
        // A '+' or no sign both count as right, and the sign is cut before trimming, so "-  Paris
        // " gives a wrong answer with the text "Paris"; index counts only non-blank lines.
        const bool right = !line.startsWith(u'-');
        const QString text =
            (line.startsWith(u'+') || line.startsWith(u'-') ? line.mid(1) : line).trimmed();
        out.append({right, text, index++});
    }
    return out;
}

// One question and its answers from top; returns the bottom.
int layChoice(SheetContext& ctx, const ObjDataTyp& obj, int number, int top, bool draw)
{
    const int th = ctx.th(kSchriftAufgabe);
    const int W = ctx.W;
    const int x0 = roundHalfEven(0.02 * W);
    // Boxes, pictures and text need a full sheet, while the solution marks below need only draw,
    // so a sheet can show the marks alone.
    const bool drawFull = draw && ctx.full;
    RowText text(ctx, kSchriftAufgabe);
    const QuestionItems items = ReadQuestionItems(obj.Text);
    int y = text.set(QStringLiteral("%1. %2").arg(number).arg(items[kItemFrage]), x0, top,
                     drawFull, kSchwarz);
    y += roundHalfEven(th * 0.35);

    int answerX = roundHalfEven(W * 0.05);
    int pictureBottom = y;
    if (obj.Typ == kTypMCFrageMitBild && !obj.Bild.isNull()) {
        const QSize size = fitted(obj.Bild, 8 * th, roundHalfEven(W * 0.45));
        if (drawFull)
            ctx.picture(QRect(QPoint(x0, y), size), obj.Bild);
        answerX = roundHalfEven(W * 0.5);
        pictureBottom = y + size.height() + roundHalfEven(th * 0.5) + roundHalfEven(th * 0.25);
    }
    // The two offsets are rounded apart: with th 20 this is 7 − 10, so the answers start 3 units
    // above y.
    const int answersTop = y + roundHalfEven(th * 0.35) - roundHalfEven(th * 0.5);
    y = answersTop;
    const QList<Answer> answers = answersOf(items[kItemAntworten]);
    const bool pictures = obj.Untertyp == kAntwortArtBild;
    // This is the rounded-up half of the answers. With 5 answers it is 3: indices 0–2 go in the
    // left column, index 3 restarts at answersTop at half width, and index 4 follows it there.
    const int secondHalf = int((answers.size() + 1) / 2);
    int bottom = y;
    for (const Answer& a : answers) {
        int x = answerX;
        if (pictures) {
            if (a.index == secondHalf && a.index > 0) {
                y = answersTop;
                x = roundHalfEven(W * 0.5);
            } else if (a.index > secondHalf) {
                x = roundHalfEven(W * 0.5);
            }
            y += roundHalfEven(th * 1.5);
        }
        // A th by th box starting half a text height below y, since QRect corners are inclusive.
        const QRect box(QPoint(x - 2, y + roundHalfEven(th * 0.5)),
                        QPoint(x + th - 3, y + roundHalfEven(th * 1.5) - 1));
        if (drawFull)
            ctx.p.drawRect(box);
        if (draw && ctx.solution)
            drawMark(ctx, box, a.right);
        const int textX = x + roundHalfEven(W * 0.05);
        if (pictures && a.index < kBildAntwAnzahl && !obj.BildAntw[a.index].isNull()) {
            const QImage& picture = obj.BildAntw[a.index];
            const QSize size = fitted(picture, 4 * th, roundHalfEven(W * 0.35));
            if (drawFull)
                ctx.picture(QRect(QPoint(textX, y), size), picture);
            y += size.height();
        } else {
            y = text.set(a.text, textX, y, drawFull, kSchwarz) - roundHalfEven(th * 0.4);
        }
        bottom = std::max(bottom, y);
    }
    // The question ends 0.9 th below its lowest answer, or at the picture's bottom if that is
    // lower.
    y = std::max(bottom + roundHalfEven(th * 0.9), pictureBottom);
    if (drawFull)
        ctx.line(0, y, W, y);
    return y;
}

} // namespace

void PlaceChoiceBody(SheetContext& ctx)
{
    const int bodyTop = ctx.y;
    const double end = ctx.H - 1.5 * ctx.th(kSchriftAufgabe);
    int y = ctx.y;
    int number = 0;
    for (const ObjDataTyp& obj : ctx.doc.Objektliste) {
        if (obj.Typ != kTypMCFrage && obj.Typ != kTypMCFrageMitBild)
            continue;
        ++number;
        // Skipped questions still count, so the numbers stay the same whichever question the page
        // starts with.
        if (number < ctx.firstQuestion)
            continue;
        // The measuring pass keeps a question that would cross end from being drawn in part.
        if (layChoice(ctx, obj, number, y, false) >= end)
            break;
        y = layChoice(ctx, obj, number, y, true);
    }
    if (ctx.full)
        ctx.frame(0, bodyTop, ctx.W, y + 1);
    ctx.y = y;
}

} // namespace lw
