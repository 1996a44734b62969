#pragma once

#include <QString>

namespace lw {

// What the pupil is asked to do, shown above the cards; empty where nothing is said.
QString TaskLine(qint32 dokTyp, int abfrageModus);

} // namespace lw
