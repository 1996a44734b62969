#pragma once

#include "document/documentlayout.h"

#include <QString>

namespace lw {

class Document;

// The suffixes of a query picture's identification: the teacher's own, or the random
// letters the layout drew for a picture without one.
inline const QString kBildkennungZusatz = QStringLiteral(" (Bildkennung)");
inline const QString kZufallskennungZusatz = QStringLiteral(" (Zufallskennung für Bild)");

// The picture size a cell's Groesse takes on a page of `columns` baskets: the cards
// shrink by a tenth for every basket beyond two.
int ClusterFsize(int groesse, int columns);

// The layout of cluster documents (DokTyp 4). With createObjects it rebuilds one object
// per filled cell of the basket table (kinds 40..43, query cards numbered row by row
// and knowing their basket); with a painter it draws the baskets and, while an
// exercise runs, the "?" marker at the top of each. Does nothing for other types.
void ClusterLayout(Document& doc, bool createObjects, const LayoutTarget& target);

} // namespace lw
