#pragma once

#include <QString>

namespace lw {

struct ObjDataTyp;

// The text on a covered field: "?" without a number; with numArt 1 a letter that
// gains an apostrophe for every round through the alphabet; with numArt 0 the number.
QString Label(const ObjDataTyp& obj, int numArt);

} // namespace lw
