#pragma once

#include "document/document.h"

#include <QString>

namespace lw {

class DocumentHost;

// More questions than any class works through; lines beyond them are left out.
constexpr int kMaxQuestions = 10000;

// Turns the question lines of a single-question document ("question // answer") into
// the objects the learning view shows and the exercise asks: the navigation buttons,
// per question its "Frage Nr. k von N" line, the question, "Antwort:" and the answer
// (covered unless an exercise runs). Without object creation nothing changes, as the
// objects keep their places. Gives the number of questions.
int SingleQuestionLayout(Document& doc, bool createObjects, bool exerciseRuns = false);

// Adds a generated object of the question pages: it stands right of its place, which is
// its anchor too. Gives its index.
int AddQuestionObject(Document& doc, qint32 typ, qint32 ebene, const QString& text, qint32 fsize,
                      double x, double y, qint32 frage);

// The lines that count as questions: those not empty after trimming.
int CountQuestionLines(const QString& text);
// The editor's counter: "1 Frage", "2 Fragen", "0 Fragen".
QString QuestionCountText(int count);

// Everything the single-question editor changes of a Document.
struct SingleQuestionEdit {
    QString text; // the question lines, joined by CR LF
    Colour textCol = 0;
    Colour fragBtnHtgdCol = 0xFF0000; // navigation buttons: background
    Colour fragBtnTextCol = 0xFFFFFF; // and symbols
    RandTyp margins;                  // EinrueckRand
};

// What the editor shows for a Document.
SingleQuestionEdit SingleQuestionEditFrom(const Document& doc);

// The editor's OK: every generated object (kinds 10 and up) goes, the edit is stored,
// the Document becomes a changed single-question document and the host lays it out
// with new objects (and keeps the question shown within the new count).
void CommitSingleQuestionEdit(Document& doc, const SingleQuestionEdit& edit, DocumentHost& host);

} // namespace lw
