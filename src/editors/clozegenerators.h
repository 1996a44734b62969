#pragma once

#include <QString>

namespace lw {

// The punctuation the generators strip from the ends of words unless told otherwise.
inline const QString kStandardSatzzeichen = QStringLiteral(".,;:?!");

// Which part of a chosen word the automatic cloze makes the gap.
enum class Wortteil { GanzesWort, ErsteBuchstaben, LetzteBuchstaben };

struct AutoLueckeOptions {
    int start = 1;  // the first word to become a gap, 1..20
    int period = 3; // every period-th word after it, 1..20
    Wortteil teil = Wortteil::GanzesWort;
    int ersteBuchstaben = 3;
    int letzteBuchstaben = 3;
    QString satzzeichen = kStandardSatzzeichen;
};

struct CTestOptions {
    int maxLuecken = 20;
    QString satzzeichen = kStandardSatzzeichen;
};

// Every "<<" and every ">>" taken out, also those the taking out brings together, so
// that none is left; the gap contents stay as plain text.
QString RemoveGapMarks(QString text);

// The automatic cloze: words (runs between blanks and line breaks, their punctuation
// stripped) are counted from the start word on, and every period-th one becomes a gap,
// whole or its first or last letters. Old gaps are dissolved first, so running it twice
// gives what running it once gave. Linear in the text.
QString AutoLuecke(const QString& text, const AutoLueckeOptions& options);

// The C-test: the first sentence stays; after it, of every second word of two letters
// or more the rear half (one letter more when odd) becomes a gap, at most maxLuecken
// times. A text without a full stop has no first sentence: its words count from the
// first on. Linear in the text.
QString AutoCTest(const QString& text, const CTestOptions& options);

} // namespace lw
