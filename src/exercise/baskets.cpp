#include "exercise/baskets.h"

#include "document/document.h"
#include "exercise/exerciserun.h"

namespace lw {

int FreeBasketPlace(const Document& doc, const ExerciseRun& run, int column,
                    const QString& cardText)
{
    const QList<ObjDataTyp>& objects = doc.Objektliste;
    for (int i = 0; i < objects.size(); ++i) {
        const ObjDataTyp& o = objects[i];
        // A place is free while its own query is open; a solved one shows its card.
        if ((o.Typ != kTypKorbText && o.Typ != kTypKorbBild) || o.KorbSpalte != column ||
            o.Zustand != ExerciseState::Open || o.Text.trimmed().isEmpty())
            continue;
        if (CardText(run, o.Text, i) == cardText)
            return i;
    }
    return -1;
}

} // namespace lw
