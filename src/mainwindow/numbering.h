#pragma once

#include <QList>

namespace lw {

class Document;
class Random;

// NummerModus: how the covered query fields are numbered.
constexpr int kNummerFragezeichen = 0;
constexpr int kNummerGeordnet = 1;
constexpr int kNummerZufaellig = 2;

// One numbered target: the object and, for exercises that deal cards, the card
// (-1 while nothing is dealt).
struct ZielEintrag {
    int Karte = -1;
    int Objekt = -1;
    friend bool operator==(const ZielEintrag&, const ZielEintrag&) = default;
};
using Zielliste = QList<ZielEintrag>;

// Gives every query field of the Document its Nummer in the given mode and returns
// the targets in the order they were numbered. Multiple-choice questions are
// uncovered on the way, since they are never asked themselves.
Zielliste Renumber(Document& doc, int modus, Random& random);

// The numbering mode and the last Zielliste, held by the main window for the whole
// run and shared with the exercise engine.
class Numbering {
public:
    explicit Numbering(Random& random)
        : m_random(random)
    {}

    int modus() const { return m_modus; }
    const Zielliste& zielliste() const { return m_zielliste; }

    // Records the mode and numbers the Document in it.
    void Renumber(Document& doc, int modus);
    // Numbers the Document again in the current mode (after reading a document).
    void Renumber(Document& doc) { Renumber(doc, m_modus); }

private:
    Random& m_random;
    int m_modus = kNummerGeordnet;
    Zielliste m_zielliste;
};

} // namespace lw
