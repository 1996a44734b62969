/*
 * Works out what the keyboard walks over during a run. CardPlaces lists where a chosen card can be
 * put, and PressableObjects lists the objects a press can act on. Both collect object indices and
 * sort them with ReadsBefore, so the pupil meets them in the order the page is read; the cluster
 * baskets instead come in column order.
 */
#include "exercise/keyboardorder.h"

#include "document/document.h"
#include "exercise/crossstandin.h"
#include "exercise/droptarget.h"
#include "exercise/exerciserun.h"
#include "exercise/querylist.h"

#include <algorithm>

namespace lw {

namespace {

void SortInReadingOrder(const Document& doc, QList<int>& objects)
{
    // A stable sort keeps list order among objects at the same Ky and Kx, so two objects on one
    // spot are walked in the order of Objektliste.
    std::stable_sort(objects.begin(), objects.end(), [&doc](int a, int b) {
        return ReadsBefore(doc.Objektliste[a], doc.Objektliste[b]);
    });
}

} // namespace

bool ReadsBefore(const ObjDataTyp& a, const ObjDataTyp& b)
{
    // Example: an object at Kx 50, Ky 10 reads before one at Kx 5, Ky 20; at equal Ky 10, Kx 5
    // comes before Kx 50.
    return a.Ky < b.Ky || (a.Ky == b.Ky && a.Kx < b.Kx);
}

QList<KeyPlace> CardPlaces(const Document& doc, const ExerciseRun& run)
{
    QList<KeyPlace> places;
    // Cluster places carry no object (-1), one per basket column 0..LueckenTabelleSpalten-1; zero
    // columns give an empty list.
    if (doc.Header.DokTyp == kDokTypCluster) {
        // The places inside a basket are judged when the card lands in it.
        for (int column = 0; column < doc.Header.LueckenTabelleSpalten; ++column)
            places.append({-1, column});
        return places;
    }
    QList<int> targets;
    for (int i = 0; i < doc.Objektliste.size(); ++i)
        if (IsOpenTarget(doc, run, i))
            targets.append(i);
    SortInReadingOrder(doc, targets);
    for (int object : std::as_const(targets))
        places.append({object, -1});
    return places;
}

bool TakesPress(const Document& doc, const ExerciseRun& run, const ObjDataTyp& obj)
{
    switch (doc.Header.DokTyp) {
    case kDokTypMultipleChoice:
        return (obj.Typ == kTypMCAntwortBox && obj.FrageNummer == run.currentQuestion) ||
               obj.Typ == kTypWeiterButton;
    case kDokTypUeberKreuz:
        return (obj.Typ == kTypKreuzText || obj.Typ == kTypKreuzBild) &&
               CrossElementInPlay(doc, obj);
    default:
        return false;
    }
}

QList<int> PressableObjects(const Document& doc, const ExerciseRun& run)
{
    QList<int> objects;
    for (int i = 0; i < doc.Objektliste.size(); ++i) {
        const ObjDataTyp& o = doc.Objektliste[i];
        // An object that would take a press but was not drawn is never offered to the keyboard.
        if (TakesPress(doc, run, o) && WasDrawn(o))
            objects.append(i);
    }
    SortInReadingOrder(doc, objects);
    return objects;
}

} // namespace lw
