#pragma once

#include "seriesitem.h"

#include <QList>
#include <QString>

namespace lw {

// The folder as the composing dialog reads it: with a trailing separator, or empty when
// it names no existing folder.
QString SeriesFolderPath(const QString& folder);

// One active item per document file (".lwd" in any case) of the folder whose header
// can be read, with the standard weight and minutes, sorted by file name ignoring case.
QList<UebungsserieDokTyp> ReadSeriesFolder(const QString& folder, int standardWeight,
                                           int standardMinutes);

} // namespace lw
