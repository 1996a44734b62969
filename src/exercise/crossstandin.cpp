/*
 * Resolves a click on the middle element of a three-column cross-assignment to the object that
 * really ends a pairing: the element itself or its hidden twin. A twin is found by key: it carries
 * the middle element's key with the first-pairing prefix swapped for the second. Only the Document
 * is read.
 */
#include "exercise/crossstandin.h"

#include "document/document.h"
#include "exercise/exerciserun.h"
#include "page/crossconnector.h"

namespace lw {

namespace {


bool isElement(const ObjDataTyp& o)
{
    return o.Typ == kTypKreuzText || o.Typ == kTypKreuzBild;
}

bool isVisibleMiddle(const ObjDataTyp& o)
{
    return isElement(o) && o.Aktiv && o.KAusr == kSeiteMittig && o.BildKenn.startsWith(kPaarKennung);
}

bool ofSecondPairing(const ObjDataTyp& o)
{
    return o.BildKenn.startsWith(kPaar2Kennung);
}

} // namespace

int CrossTwinOf(const Document& doc, int object)
{
    const auto& objects = doc.Objektliste;
    if (object < 0 || object >= objects.size() || !isVisibleMiddle(objects[object]))
        return -1;
    const QString key = kPaar2Kennung + objects[object].BildKenn.mid(kPaarKennung.size());
    // The first hidden twin in Document order with that key is taken.
    for (int i = 0; i < objects.size(); ++i)
        if (IsHiddenCrossTwin(objects[i]) && objects[i].BildKenn == key)
            return i;
    return -1;
}

int CrossStandIn(const Document& doc, int clicked, int selected)
{
    const int twin = CrossTwinOf(doc, clicked);
    if (twin < 0)
        return clicked;
    const auto& objects = doc.Objektliste;
    // A selected element of the second pairing can only join the twin, so the click goes there
    // whatever the states.
    const bool otherEndSecond =
        selected >= 0 && selected < objects.size() && ofSecondPairing(objects[selected]);
    // The first pairing counts as done once the element itself left InPlay while its twin is still
    // in it.
    const bool firstDone = objects[clicked].Zustand != ExerciseState::InPlay &&
                           objects[twin].Zustand == ExerciseState::InPlay;
    return otherEndSecond || firstDone ? twin : clicked;
}

bool CrossElementInPlay(const Document& doc, const ObjDataTyp& obj)
{
    if (obj.Zustand == ExerciseState::InPlay)
        return true;
    // obj must be an element of doc.Objektliste, since its index comes from the pointer
    // difference.
    const int index = int(&obj - doc.Objektliste.constData());
    const int twin = CrossTwinOf(doc, index);
    return twin >= 0 && doc.Objektliste[twin].Zustand == ExerciseState::InPlay;
}

} // namespace lw
