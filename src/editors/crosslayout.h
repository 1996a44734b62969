#pragma once

#include "document/documentlayout.h"
#include "page/crossconnector.h"

#include <QString>

namespace lw {

class Document;
struct ObjDataTyp;
class Random;

// The stored column count as the cross-assignment takes it: 2 or 3, anything else 2.
int CrossColumns(qint32 stored);

// The layout of cross-assignment documents (DokTyp 5). With createObjects it rebuilds
// the elements row by row: the left and middle elements of all rows, then the hidden
// twin and the right element of all rows (three columns), each knowing its Partner and
// pairing, the second element of each pairing carrying the connector. Without, it
// leaves them where the exercise moved them. Does nothing for other types.
void CrossLayout(Document& doc, bool createObjects, const LayoutTarget& target);

// Mixes the query elements' rows at the start of an exercise, so that none stands in
// its own row; q is the number of connections asked. Only Ky moves (and, for a right
// element taken along with its middle element, Sy), so every connector still starts at
// its partner.
void ShuffleCrossRows(Document& doc, int q, Random& random);

} // namespace lw
