/*
 * Sets body text line by line through DrawRichTextLine. Measuring and drawing fill the same input
 * and differ only in painter and measureOnly, so measured heights match drawn ones.
 */
#include "worksheet/questionrows.h"

#include "common/rounding.h"
#include "page/richtextline.h"
#include "worksheet/sheetcontext.h"

namespace lw {

RowText::RowText(SheetContext& ctx, int charHeight)
    : m_ctx(ctx)
    , m_charHeight(charHeight)
{}

int RowText::set(const QString& text, int x, int top, bool draw, Colour colour)
{
    RichTextLineInput in;
    // No painter when only measuring.
    in.painter = draw ? &m_ctx.p : nullptr;
    in.fontFamily = m_ctx.fonts.family();
    in.rightEdge = roundHalfEven(m_ctx.W * 0.97);
    in.measureOnly = !draw;
    in.colour = colour;
    in.fontHeight = m_charHeight;
    in.x = x;
    in.stopBelow = m_ctx.H * 4;
    int y = top;
    QString all = text;
    // CRLF is replaced first so it makes one break; a lone CR then also breaks: "a\r\nb\rc" gives
    // three lines.
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    all.replace(u'\r', u'\n');
    for (const QString& line : all.split(u'\n')) {
        in.text = line;
        in.y = y;
        y = DrawRichTextLine(in);
    }
    return y;
}

} // namespace lw
