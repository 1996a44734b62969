#pragma once

#include "exercise/exerciserun.h"

namespace lw {

class Document;
class Random;

// Whether an object of this kind is asked in a document of this type.
bool IsQueryObject(qint32 dokTyp, qint32 typ);
// Whether typed input asks an object of this kind.
bool IsTextInputQuery(qint32 typ);
// Documents whose typed input runs with text fields and the "OK" button.
bool UsesTextInput(qint32 dokTyp, const ExerciseOptions& options);
// A cloze with wrong words, whose wrong words become cards without a target.
bool HasWrongWords(const Document& doc);

// What a multiple-choice answer box stands for in the protocol: the normalised text of
// the answer that follows it, or "Bild" (as stored) for a picture answer.
QString AnswerTextOfBox(const Document& doc, int box);

// Builds the run's query list from the objects now Open: picture keys, wrong-word
// cards, shuffling and sorting of cards and targets through the random source.
void BuildQueryList(const Document& doc, ExerciseRun& run, Random& random);

} // namespace lw
