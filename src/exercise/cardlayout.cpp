/*
 * Computes the pixel geometry of the exercise panel: the panel inside the card area, each card's
 * height, the stacked card column at the panel's right edge, the place of the feedback box and the
 * answer slots of a single question. The pictureWidth that LayoutCardColumn returns is what
 * FeedbackPlace needs to keep the box left of the column. All functions are pure.
 */
#include "exercise/cardlayout.h"

#include "document/document.h"

#include <algorithm>
#include <cmath>

namespace lw {

QRect ExercisePanelRect(QSize cardArea)
{
    return QRect(9, 8, cardArea.width() - 9 - 8, cardArea.height() - 8 - 8);
}

int CardHeight(const ObjDataTyp& obj)
{
    const bool picture =
        obj.Typ == kTypAbfrageBild || obj.Typ == kTypZelleAbfrageBild || obj.Typ == kTypKorbBild;
    // Only picture cards set to fit, whose picture is taller than the card's inner height, grow;
    // every other card keeps the standard height.
    if (!picture || obj.BildkarteAnpassen == 0 || obj.Bild.isNull() || obj.Bild.width() <= 0 ||
        obj.Bild.height() <= kCardHeight - 4)
        return kCardHeight;
    // The picture is scaled to a width of 136 and given a 4-pixel border, e.g. 200x300 gives
    // 136*300/200+4 = 208.
    const double fitted = 136.0 * obj.Bild.height() / obj.Bild.width() + 4.0;
    return std::max(kCardHeight, static_cast<int>(std::lround(fitted)));
}

CardColumn LayoutCardColumn(QSize panel, const QList<int>& heights)
{
    CardColumn column;
    column.rects.resize(heights.size());
    int x = panel.width() - kCardWidth;
    int stack = 0;
    int bottom = panel.height();
    // Created from the last entry to the first, so the first one ends on top.
    for (qsizetype i = heights.size() - 1; i >= 0; --i) {
        const int h = heights[i];
        // A stack still empty (bottom at its start) never breaks, so a card taller than the panel
        // cannot loop into empty stacks. Example: height 400, bottom 120, h 46 gives 74 < 100, so
        // stack 1 starts 12 pixels left with bottom 393.
        if (bottom - h < 100 && bottom != panel.height() - 7 * stack) {
            ++stack;
            x -= 12;
            bottom = panel.height() - 7 * stack;
        }
        column.rects[i] = QRect(x, bottom - h, kCardWidth, h);
        bottom -= h + 2;
    }
    // The picture area stops 5 pixels short of the leftmost stack.
    column.pictureWidth = x - 5;
    return column;
}

QRect FeedbackPlace(const QRect& panel, int pictureWidth, QSize cardArea, QSize box)
{
    constexpr int kGap = 8; // from the separator and from the panel's top
    int left = panel.left() + pictureWidth - kGap - box.width();
    if (left < panel.left())
        left = panel.left() + panel.width() - box.width();
    // The max(0, …) keeps the clamp range valid when the card area is smaller than the box, which
    // puts the box at 0.
    left = std::clamp(left, 0, std::max(0, cardArea.width() - box.width()));
    const int top =
        std::clamp(panel.top() + kGap, 0, std::max(0, cardArea.height() - box.height()));
    return QRect(QPoint(left, top), box);
}

QList<QRect> QuestionSlots(QSize picture, const RandTyp& margins)
{
    const double usableW = picture.width() * (1.0 - margins.Links - margins.Rechts);
    const double usableH = picture.height() * (1.0 - margins.Oben - margins.Unten);
    const int w = std::min(150, static_cast<int>(std::lround(0.32 * usableW)));
    const int h = std::min(46, static_cast<int>(std::lround(0.1 * usableH)));
    const int gap = std::min(20, static_cast<int>(std::lround(0.02 * usableW)));
    const int left = static_cast<int>(std::lround(margins.Links * picture.width())) + 4;
    // The first row starts at a fixed share of the usable height below the top margin, so it
    // scales with the page.
    const double topFraction = margins.Oben + (1.0 - margins.Oben - margins.Unten) * 0.415 / 0.64;
    const int top = static_cast<int>(std::lround(topFraction * picture.height()));
    QList<QRect> places;
    // Slot i sits in column i % 3 of row i / 3, e.g. slot 4 is the middle of the second row.
    for (int i = 0; i < kQuestionSlots; ++i)
        places.append(QRect(left + (i % 3) * (w + gap), top + (i / 3) * (h + gap), w, h));
    return places;
}

} // namespace lw
