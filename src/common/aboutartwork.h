#pragma once

#include <QImage>

namespace lw {

// The program's own pictures for the about window, drawn in code.

// The program icon: a framed page with a covered and an uncovered field.
QImage ProgramIconImage(int size);
// A board with a covered field being opened, and a small stack of worksheets.
QImage AboutBoardPicture();
QImage AboutWorksheetPicture();

} // namespace lw
