#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace lw {

struct ObjDataTyp;
struct RandTyp;

constexpr int kCardWidth = 180;
constexpr int kCardHeight = 46;
constexpr int kQuestionSlots = 6;
// The big feedback text, and the multiple-choice counters shown in its place.
constexpr QSize kFeedbackTextSize(193, 49);
constexpr QSize kFeedbackCountersSize(193, 88);

// The exercise panel inside the card area.
QRect ExercisePanelRect(QSize cardArea);

// A card's height: picture cards that are to fit their picture grow with it.
int CardHeight(const ObjDataTyp& obj);

struct CardColumn {
    QList<QRect> rects; // in the order of the heights given
    int pictureWidth = 0;
};

// Stacks cards at the panel's right edge, the first one on top; a column that reaches
// the top continues as a new stack a little to the left. Panel coordinates.
CardColumn LayoutCardColumn(QSize panel, const QList<int>& heights);

// Where a feedback box of this size goes on the card area (the panel's parent): just
// left of the card column at the panel's top, inside the picture area; where that area
// is too narrow, over the top of the column, which the cards leave free. Never outside
// the card area.
QRect FeedbackPlace(const QRect& panel, int pictureWidth, QSize cardArea, QSize box);

// The answer slots of a single question: two rows of three below the question, in
// reading order; in picture coordinates.
QList<QRect> QuestionSlots(QSize picture, const RandTyp& margins);

} // namespace lw
