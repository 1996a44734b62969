#include "exercise/droptarget.h"

#include "document/document.h"
#include "exercise/exerciserun.h"

#include <algorithm>
#include <functional>

namespace lw {

namespace {

bool AcceptsCards(const ObjDataTyp& o, int index, const ExerciseRun& run)
{
    static constexpr qint32 kinds[] = {0, 3, 6, 10, 24, 32, 34, 41, 43, 60};
    if (std::find(std::begin(kinds), std::end(kinds), o.Typ) == std::end(kinds))
        return false;
    if (o.Nummer < 0 || o.Zustand != ExerciseState::Open)
        return false;
    if ((o.Typ == 10 || o.Typ == 24) && o.FrageNummer != run.currentQuestion)
        return false;
    // One position at a time: only the position asked now takes a card.
    if (run.options.AbfrageModus == 2) {
        const bool inList = run.currentQuery >= 0 && run.currentQuery < run.queries.size();
        return inList && run.queries[run.currentQuery].target == index;
    }
    return true;
}

QRectF BoxOf(const ObjDataTyp& o)
{
    const RandTyp& r = o.Rahmen;
    if (r.Rechts < r.Links || r.Unten < r.Oben || r.Links < 0.0)
        return {}; // never drawn
    return QRectF(QPointF(r.Links, r.Oben), QPointF(r.Rechts, r.Unten));
}

int FirstTarget(const Document& doc, const ExerciseRun& run,
                const std::function<bool(const QRectF&)>& hit)
{
    const QList<ObjDataTyp>& objects = doc.Objektliste;
    for (int i = 0; i < objects.size(); ++i) {
        if (!AcceptsCards(objects[i], i, run))
            continue;
        const QRectF box = BoxOf(objects[i]);
        if (!box.isNull() && hit(box))
            return i;
    }
    return -1;
}

} // namespace

int FindDropTarget(const Document& doc, const ExerciseRun& run, const QRectF& cardOnPage)
{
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
