/*
 * Finds the page object a dragged card lands on or a point hits. An object qualifies when its type
 * takes cards, it is numbered and open, it fits the current question or the position asked, and
 * the view drew it. Hit tests use the boxes last drawn, in page fractions. Both searches return
 * the first qualifying object in Document order.
 */
#include "exercise/droptarget.h"

#include "document/document.h"
#include "document/objectkinds.h"
#include "exercise/exerciserun.h"

#include <algorithm>
#include <functional>

namespace lw {

namespace {

bool AcceptsCards(const ObjDataTyp& o, int index, const ExerciseRun& run)
{
    if (!kinds::isOneOf(o.Typ,
                        {kTypAbfrageBeschriftung, kTypLueckenfeld, kTypAbfrageBild,
                         kTypFrageAntwort, kTypMCAntwortBox, kTypZelleAbfrageBild,
                         kTypZelleAbfrageText, kTypKorbText, kTypKorbBild, kTypKreuzwortFeld}))
        return false;
    // Objects with a negative number never take a card.
    if (o.Nummer < 0 || o.Zustand != ExerciseState::Open)
        return false;
    // Answer boxes of other questions stay on the page but take nothing.
    if ((o.Typ == kTypFrageAntwort || o.Typ == kTypMCAntwortBox) &&
        o.FrageNummer != run.currentQuestion)
        return false;
    // One position at a time: only the position asked now takes a card.
    if (run.options.AbfrageModus == 2) {
        // A query index outside the list, as with an empty list, gives no target instead of an
        // out-of-range read.
        const bool inList = run.currentQuery >= 0 && run.currentQuery < run.queries.size();
        return inList && run.queries[run.currentQuery].target == index;
    }
    return true;
}

QRectF BoxOf(const ObjDataTyp& o)
{
    if (!WasDrawn(o))
        return {};
    const RandTyp& r = o.Rahmen;
    return QRectF(QPointF(r.Links, r.Oben), QPointF(r.Rechts, r.Unten));
}

int FirstTarget(const Document& doc, const ExerciseRun& run,
                const std::function<bool(const QRectF&)>& hit)
{
    for (int i = 0; i < doc.Objektliste.size(); ++i) {
        // Document order decides between overlapping boxes.
        if (IsOpenTarget(doc, run, i) && hit(BoxOf(doc.Objektliste[i])))
            return i;
    }
    return -1;
}

} // namespace

bool WasDrawn(const ObjDataTyp& o)
{
    // Objects not drawn have -1 everywhere; a fresh one has not been given a box yet.
    const RandTyp& r = o.Rahmen;
    // At least one extent must be positive: Links 0.1, Rechts 0.3 with Oben = Unten = 0.5 passes,
    // while a box of all zeros fails.
    return r.Links >= 0.0 && r.Rechts >= r.Links && r.Unten >= r.Oben &&
           (r.Rechts > r.Links || r.Unten > r.Oben);
}

bool IsOpenTarget(const Document& doc, const ExerciseRun& run, int index)
{
    if (index < 0 || index >= doc.Objektliste.size())
        return false;
    const ObjDataTyp& o = doc.Objektliste[index];
    return AcceptsCards(o, index, run) && WasDrawn(o);
}

int FindDropTarget(const Document& doc, const ExerciseRun& run, const QRectF& cardOnPage)
{
    // The left-edge test runs over all objects first, so a target under the card's leading edge
    // wins over an earlier one it merely overlaps.
    const QPointF leftMid(cardOnPage.left(), cardOnPage.center().y());
    const int atEdge =
        FirstTarget(doc, run, [&](const QRectF& box) { return box.contains(leftMid); });
    if (atEdge >= 0)
        return atEdge;
    return FirstTarget(doc, run, [&](const QRectF& box) { return box.intersects(cardOnPage); });
}

int TargetAtPoint(const Document& doc, const ExerciseRun& run, QPointF onPage)
{
    return FirstTarget(doc, run, [&](const QRectF& box) { return box.contains(onPage); });
}

} // namespace lw
