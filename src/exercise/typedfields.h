#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

namespace lw {

class Document;
struct ExerciseRun;

// What the pupil sees in a field before typing when the number of characters is given.
QString CharacterCountHint(const QString& expected);

// The width of a typed-answer field. A wide field (cloze documents, or when the number of
// characters is given anyway) is at least as wide as the document's shortest gap, so its
// width tells nothing about the answer.
int TypedFieldWidth(const QFont& font, const QString& expected, int minGap, bool wide);

// The field of one query-list entry, in pixels of a page of the given size: on the drawn
// gap for a cloze gap, otherwise centred on the object's text position. Empty for an
// entry without an object.
struct TypedFieldPlace {
    QRect rect;
    QFont font;
};
TypedFieldPlace PlaceTypedField(const Document& doc, const ExerciseRun& run, int entry, QSize page);

} // namespace lw
