/*
 * Turns a cloze document's stored margins and the target page into pixel margins, and picks the
 * font height at which cloze text fits. ClozePageFor takes the margins through LayoutMargins,
 * which clamps each one and scales down any pair that together exceeds 0.95. FitClozeFontHeight
 * steps through ever smaller heights from ClozeFontHeight and asks the caller's bottomAt about
 * each. ClozeLineInput, ClozeLines and DrawClozeLines then pass the right-trimmed lines one by one
 * to the rich-text renderer, and each line starts at the y the previous one returned.
 */
#include "editors/clozepage.h"

#include "common/firstfitting.h"
#include "common/rounding.h"
#include "document/document.h"
#include "page/pagecanvas.h"
#include "page/viewstate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lw {

namespace {

// A cloze's text at the reference page width of 870 pixels.
constexpr double kReferenceHeight = 22.0;
// Each shrink step is this share of the current character height, rounded, and never less than one
// pixel.
constexpr double kShrinkPart = 0.1;

double Fraction(double margin)
{
    // NaN and infinities become 0; for example 1.4 becomes 1 and -0.2 becomes 0.
    return std::isfinite(margin) ? std::clamp(margin, 0.0, 1.0) : 0.0;
}

// Two margins that meet or cross leave no page; they give way in proportion.
void LeaveRoom(double& before, double& after)
{
    constexpr double kMostTogether = 0.95;
    const double sum = before + after;
    // Example: before 0.6 and after 0.5 sum to 1.1, so they become about 0.518 and 0.432, keeping
    // their ratio and leaving 5 % of the axis.
    if (sum > kMostTogether) {
        before = before / sum * kMostTogether;
        after = after / sum * kMostTogether;
    }
}

} // namespace

RandTyp ClozeMargins(const Document& doc)
{
    return LayoutMargins(doc.Header.EinrueckRand);
}

RandTyp LayoutMargins(const RandTyp& stored)
{
    RandTyp m{Fraction(stored.Links), Fraction(stored.Oben), Fraction(stored.Rechts),
              Fraction(stored.Unten)};
    // Clamping comes first, so LeaveRoom never sees a negative or non-finite margin; each axis is
    // checked on its own.
    LeaveRoom(m.Links, m.Rechts);
    LeaveRoom(m.Oben, m.Unten);
    return m;
}

ClozePage ClozePageFor(const Document& doc, const LayoutTarget& target)
{
    const QSize size = target.pageSize.isEmpty() ? DocumentCanvasSize(doc) : target.pageSize;
    const RandTyp m = ClozeMargins(doc);
    ClozePage page;
    page.width = size.width();
    page.height = size.height();
    // Margins are rounded half to even into pixels of the chosen size.
    page.left = roundHalfEven(page.width * m.Links);
    page.top = roundHalfEven(page.height * m.Oben);
    page.right = roundHalfEven(page.width * m.Rechts);
    page.bottom = roundHalfEven(page.height * m.Unten);
    return page;
}

int ClozeFontHeight(int pageWidth, int shrink)
{
    // Example: at 870 pixels, round(870 / 870 × 22) = 22, so shrink 0 gives -22 and shrink 3 gives
    // -19; at 435 pixels the height starts at -11.
    return -(roundHalfEven(pageWidth / kReferenceWidth * kReferenceHeight) - shrink);
}

int FitClozeFontHeight(int pageWidth, int limit, const std::function<int(int)>& bottomAt)
{
    // The heights the shrinking steps through; the first one below the smallest height
    // is taken as it is, fitting or not.
    QList<int> heights;
    int shrink = 0;
    int height = ClozeFontHeight(pageWidth, shrink);
    // At width 870 the list becomes -22, -20, -18, -16, -14, -13, -12, -11, -10, -9, and -8 ends
    // the loop as the fallback.
    while (std::abs(height) >= kClozeMinFontHeight) {
        heights.append(height);
        shrink += std::max(1, roundHalfEven(std::abs(height) * kShrinkPart));
        height = ClozeFontHeight(pageWidth, shrink);
    }
    const qsizetype first =
        FirstFitting(heights.size(), [&](qsizetype i) { return bottomAt(heights[i]) <= limit; });
    // An index at or past the list's end means no listed height fits, and the first height below 9
    // is returned unchecked.
    return first < heights.size() ? heights[first] : height;
}

RichTextLineInput ClozeLineInput(const Document& doc, const LayoutTarget& target, int pageWidth,
                                 int pageHeight, int fontHeight)
{
    RichTextLineInput in;
    in.painter = target.painter;
    in.fontFamily = doc.Schriftart;
    in.rightEdge = pageWidth;
    in.colour = doc.Header.TextCol;
    in.mode = RichTextMode::Page;
    in.fontHeight = fontHeight;
    in.pageHeight = pageHeight;
    // The worksheet's overlay shows the answers alone.
    in.textLayerShown = target.layers[kEbeneTexteBilder] && target.printMode != kDruckFolie;
    in.exerciseRuns = target.exerciseRuns;
    in.minLuecke = doc.Header.MinLuecke;
    return in;
}

QStringList ClozeLines(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        qsizetype end = line.size();
        // Every character at or below the space, including tabs and control characters, is
        // stripped from the end; leading ones stay.
        while (end > 0 && line.at(end - 1) <= u' ')
            --end;
        line.truncate(end);
    }
    return lines;
}

int DrawClozeLines(const QStringList& lines, RichTextLineInput input, int y)
{
    for (const QString& line : lines) {
        // The check comes before drawing, so a line that starts at or above stopBelow is drawn in
        // full.
        if (y > input.stopBelow)
            break;
        input.text = line;
        input.y = y;
        // The renderer's returned y becomes the next line's start.
        y = DrawRichTextLine(input);
    }
    return y;
}

} // namespace lw
