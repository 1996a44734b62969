#pragma once

#include <QList>

namespace lw {

class Document;
struct ExerciseRun;
struct ObjDataTyp;

// Smaller Ky first, at equal Ky smaller Kx: the order in which the pupil reads the page.
bool ReadsBefore(const ObjDataTyp& a, const ObjDataTyp& b);

// A place a card chosen with the keyboard can be put on: an open target, or a basket
// column of a cluster exercise.
struct KeyPlace {
    int object = -1;
    int basket = -1;
    bool valid() const { return object >= 0 || basket >= 0; }
    friend bool operator==(const KeyPlace&, const KeyPlace&) = default;
};

// The places the keyboard walks a chosen card over: the baskets from left to right in a
// cluster exercise, else the open targets the view drew, in reading order.
QList<KeyPlace> CardPlaces(const Document& doc, const ExerciseRun& run);

// Whether a press on this object does something in the run: a tick box of the question
// shown or "Weiter" (multiple choice), an element still in play (cross-assignment).
bool TakesPress(const Document& doc, const ExerciseRun& run, const ObjDataTyp& obj);

// The objects that take a press and were drawn, in reading order: what the keyboard
// walks over where a run has no cards.
QList<int> PressableObjects(const Document& doc, const ExerciseRun& run);

// The item `direction` steps (1 or -1) from `from`, round the end; the first (forward)
// or the last (backward) when `from` is not among them. `none` for an empty list.
template <typename T>
T StepRound(const QList<T>& items, const T& from, int direction, const T& none)
{
    if (items.isEmpty())
        return none;
    const auto n = items.size();
    const auto at = items.indexOf(from);
    if (at < 0)
        return items[direction > 0 ? 0 : n - 1];
    return items[((at + direction) % n + n) % n];
}

} // namespace lw
