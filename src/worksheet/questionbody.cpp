/*
 * Lays out the question-list body. The document's Fragentext is split into numbered question and
 * answer pairs from ctx.firstQuestion on, and each pair is set below the one before. Each question
 * is first measured without drawing, and it is drawn only if its bottom stays above the page end.
 * The frame and ctx.y then follow the last question set.
 */
#include "common/rounding.h"
#include "editors/singlequestionlayout.h"
#include "page/richtextline.h"
#include "worksheet/bodies.h"
#include "worksheet/questionrows.h"
#include "worksheet/sheetcontext.h"

namespace lw {

namespace {

struct Question {
    int number = 0;
    QString question;
    QString answer;
};

// Blank lines are skipped without a number, and lines before first still get counted, so numbers
// stay the same whatever first is. Example: "A//1", "", "B", "C//3" with first 2 gives B as 2 with
// answer "---" and C as 3 with answer "3".
QList<Question> questionsFrom(const QString& text, int first)
{
    QList<Question> out;
    int number = 0;
    for (QString line : text.split(u'\n')) {
        // The check comes before counting, so at most kMaxQuestions lines are numbered.
        if (number >= kMaxQuestions)
            break;
        // Strips the carriage return of a CRLF line end.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        ++number;
        if (number < first)
            continue;
        const qsizetype split = line.indexOf(QStringLiteral("//"));
        const QString question = (split < 0 ? line : line.left(split)).trimmed();
        const QString answer = split < 0 ? QStringLiteral("---") : line.mid(split + 2).trimmed();
        out.append({number, question, answer});
    }
    return out;
}

// One question: number, question and answer below it, the line under the answer.
// Returns the bottom.
int layQuestion(SheetContext& ctx, const Question& q, int top, bool draw)
{
    RowText text(ctx, kSchriftAufgabe);
    // The left indent is 2 % of the width: 20 units on an upright sheet of 1000.
    const int x0 = roundHalfEven(0.02 * ctx.W);
    int y = text.set(QStringLiteral("%1. %2").arg(q.number).arg(q.question), x0, top,
                     draw && ctx.full, kSchwarz);
    // The answer is measured on every sheet kind but drawn only on solution sheets, so questions
    // sit at the same heights on each.
    y = text.set(q.answer, x0, y, draw && ctx.solution, kRotWert);
    if (draw && ctx.full)
        ctx.line(0, y, ctx.W, y);
    return y;
}

} // namespace

void PlaceQuestionBody(SheetContext& ctx)
{
    const int bodyTop = ctx.y;
    const int th = ctx.th(kSchriftAufgabe);
    const double end = ctx.H - 1.5 * th;
    int y = ctx.y;
    for (const Question& q : questionsFrom(ctx.doc.Header.Fragentext, ctx.firstQuestion)) {
        // The end lies 1.5 task lines above the page height H, not at ctx.B; the first question
        // reaching it ends the list.
        if (layQuestion(ctx, q, y, false) >= end)
            break;
        y = layQuestion(ctx, q, y, true);
    }
    // frame draws up to bottom - 1, so y + 1 puts its lower edge on the last separating line.
    if (ctx.full)
        ctx.frame(0, bodyTop, ctx.W, y + 1);
    ctx.y = y;
}

} // namespace lw
