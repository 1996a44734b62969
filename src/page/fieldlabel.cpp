/*
 * Builds the label of a covered field from its number and the document's numbering kind.
 */
#include "page/fieldlabel.h"

#include "document/document.h"

namespace lw {

QString Label(const ObjDataTyp& obj, int numArt)
{
    if (obj.Nummer < 1)
        return QStringLiteral("?");
    if (numArt != 1)
        return QString::number(obj.Nummer);
    const int n = obj.Nummer - 1;
    // Example: Nummer 28 gives n = 27, which is the letter B with one apostrophe.
    return QChar(u'A' + n % 26) + QString(n / 26, u'\'');
}

} // namespace lw
