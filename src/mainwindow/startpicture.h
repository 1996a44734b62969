#pragma once

#include <QImage>

namespace lw {

// The picture an empty Document shows: a calm page in the program's colours.
QImage StartPicture();

} // namespace lw
