#pragma once

#include <QImage>

namespace lw {

// The two pictures of a multiple-choice answer box: ticked and empty. The learning
// view shows an applicable answer ticked once uncovered; an exercise shows the ticks
// the pupil set.
QImage AnswerBoxPicture(bool ticked);
// The box with a cross: an answer that does not apply, on solution sheets.
QImage CrossedAnswerBoxPicture();

// What a new picture answer shows until it gets its picture.
QImage PictureAnswerPlaceholder();

} // namespace lw
