#pragma once

#include "document/documentlayout.h"

namespace lw {

class Document;
class Random;

// More answers of one question are stored but not laid out.
constexpr int kMaxAnswers = 12;

// Lays out the questions of a multiple-choice document (kinds 20 and 21): with object
// creation the navigation buttons and, per question, its "Frage Nr. k von N" line, its
// text, its picture, its info and link points, a box and a text or picture per answer
// and the "OK" button; without, only the pictures are fitted to the target's page.
// Gives the number of questions laid out.
int MultipleChoiceLayout(Document& doc, bool createObjects, const LayoutTarget& target = {});

// The answer order of an exercise: each answer box of a question, with its answer, at a
// free answer place of its question, drawn by chance when shuffled, else in Document
// order. The boxes keep their laid-out places as anchors.
void ArrangeMultipleChoiceAnswers(Document& doc, Random& random, bool shuffled);
// Every answer box of the question unticked and shown, as a question is asked.
void ResetAnswerBoxes(Document& doc, int questionNumber);
// After an exercise: every answer back at its place in Document order, every box
// showing whether its answer applies.
void ShowAnswersInDocumentOrder(Document& doc);

} // namespace lw
