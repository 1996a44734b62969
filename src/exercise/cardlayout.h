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

// The answer slots of a single question: two rows of three below the question, in
// reading order; in picture coordinates.
QList<QRect> QuestionSlots(QSize picture, const RandTyp& margins);

} // namespace lw
