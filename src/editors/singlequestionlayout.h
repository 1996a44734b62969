#pragma once

namespace lw {

class Document;

// More questions than any class works through; lines beyond them are left out.
constexpr int kMaxQuestions = 10000;

// Turns the question lines of a single-question document ("question // answer") into
// the objects the learning view shows and the exercise asks: the navigation buttons,
// per question its "Frage Nr. k von N" line, the question, "Antwort:" and the answer
// (covered unless an exercise runs). Without object creation nothing changes, as the
// objects keep their places. Gives the number of questions.
int SingleQuestionLayout(Document& doc, bool createObjects, bool exerciseRuns = false);

} // namespace lw
