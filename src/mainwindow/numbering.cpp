/*
 * Gives each query field of a Document its Nummer for the chosen mode. collectTargets picks the
 * objects to handle according to the document type. orderTargets then sorts or shuffles them,
 * except in multiple-choice documents. Renumber walks the resulting list and writes the numbers,
 * and it uncovers listed objects that carry no number. In multiple-choice documents,
 * numberAnswerBoxes numbers each question's answer boxes on their own, starting at 1 again for
 * each question. Numbering::Renumber keeps the mode and the returned list, so the exercise engine
 * sees the order in which the targets were numbered.
 */
#include "numbering.h"

#include "document/document.h"
#include "document/objectkinds.h"
#include "platform/random.h"

#include <algorithm>
#include <QCollator>
#include <QLocale>

namespace lw {

namespace {

// These kinds get a visible number. isListedKind also accepts the two multiple-choice question
// kinds, and Renumber uncovers those instead of numbering them.
bool isNumberedKind(int typ)
{
    return kinds::isOneOf(typ, {kTypAbfrageBeschriftung, kTypLueckenfeld, kTypAbfrageBild,
                                kTypZelleAbfrageBild, kTypZelleAbfrageText, kTypKreuzText,
                                kTypKreuzBild, kTypKreuzwortFeld});
}

// A kind in the list passes unless it lies in the range kTypKreuzStatText..kTypKreuzBild and is
// inactive.
bool isListedKind(const ObjDataTyp& obj)
{
    if (!kinds::isOneOf(obj.Typ,
                        {kTypAbfrageBeschriftung, kTypLueckenfeld, kTypAbfrageBild, kTypMCFrage,
                         kTypMCFrageMitBild, kTypZelleAbfrageBild, kTypZelleAbfrageText,
                         kTypKreuzText, kTypKreuzBild, kTypKreuzwortFeld}))
        return false;
    // Left-hand cross-assignment elements are only ever cards, never targets.
    const bool crossAssignment = obj.Typ >= kTypKreuzStatText && obj.Typ <= kTypKreuzBild;
    return !crossAssignment || obj.Aktiv;
}

// Each entry starts with Karte -1 and the object's index, in Objektliste order. Multiple-choice
// documents list only answer boxes, single-question documents list only kTypFrageAntwort objects,
// and every other type lists what isListedKind accepts.
Zielliste collectTargets(const Document& doc)
{
    const int dokTyp = doc.Header.DokTyp;
    Zielliste list;
    for (int i = 0; i < doc.Objektliste.size(); ++i) {
        const ObjDataTyp& obj = doc.Objektliste.at(i);
        bool listed = false;
        if (dokTyp == kDokTypMultipleChoice)
            listed = obj.Typ == kTypMCAntwortBox;
        else if (dokTyp == kDokTypEinzelfragen)
            listed = obj.Typ == kTypFrageAntwort;
        else
            listed = isListedKind(obj);
        if (listed)
            list.append({-1, i});
    }
    return list;
}

void orderTargets(Zielliste& list, const Document& doc, int modus, Random& random)
{
    const auto& objs = doc.Objektliste;
    // Both orders take the first smallest of the remaining entries each round, so equal
    // entries keep their list order: a stable sort.
    if (modus == kNummerGeordnet && doc.Header.Anordnung.GeordnetArt == 1) {
        // Teaching material is German; a fixed collation keeps the order the same on
        // every machine, whatever its own locale.
        QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // When GeordnetArt is 1, entries are ordered alphabetically by Text.
        std::stable_sort(list.begin(), list.end(), [&](const ZielEintrag& a, const ZielEintrag& b) {
            return collator.compare(objs.at(a.Objekt).Text.toLower(),
                                    objs.at(b.Objekt).Text.toLower()) < 0;
        });
    } else if (modus == kNummerGeordnet) {
        // Otherwise the order is by position: top to bottom by Ky, then left to right by Kx. For
        // example, (Kx 0.5, Ky 0.2) comes after (Kx 0.1, Ky 0.2), and both come before anything
        // with Ky 0.3.
        std::stable_sort(list.begin(), list.end(), [&](const ZielEintrag& a, const ZielEintrag& b) {
            const ObjDataTyp& oa = objs.at(a.Objekt);
            const ObjDataTyp& ob = objs.at(b.Objekt);
            return oa.Ky < ob.Ky || (oa.Ky == ob.Ky && oa.Kx < ob.Kx);
        });
    } else if (modus == kNummerZufaellig) {
        // Every entry swaps with any place of the whole list, not only the rest.
        const int n = static_cast<int>(list.size());
        // kNummerFragezeichen leaves the list in collection order.
        for (int i = 0; i < n; ++i)
            list.swapItemsAt(i, random.bounded(n));
    }
}

// The answer boxes of one question, from list position first on; returns the position
// after the last one.
qsizetype numberAnswerBoxes(Document& doc, const Zielliste& list, qsizetype first, int modus,
                            Random& random)
{
    // The run starts at first and goes on while entries are answer boxes with the first one's
    // FrageNummer. This needs first < list.size(). It also needs each question's boxes to sit next
    // to each other, which holds because multiple-choice lists keep their collection order.
    const int frage = doc.Objektliste.at(list.at(first).Objekt).FrageNummer;
    qsizetype end = first;
    while (end < list.size()) {
        const ObjDataTyp& obj = doc.Objektliste.at(list.at(end).Objekt);
        if (obj.Typ != kTypMCAntwortBox || obj.FrageNummer != frage)
            break;
        ++end;
    }
    const int count = static_cast<int>(end - first);
    QList<bool> taken(count, false);
    for (int k = 0; k < count; ++k) {
        ObjDataTyp& box = doc.Objektliste[list.at(first + k).Objekt];
        if (modus == kNummerGeordnet) {
            box.Nummer = k + 1;
        } else if (modus == kNummerZufaellig) {
            // Slots are drawn again until a free one comes up, so the boxes get a permutation of
            // 1..count. For example, with three boxes the draws 2, 2, 0, 1 give the numbers 3, 1,
            // 2.
            int slot = random.bounded(count);
            while (taken.at(slot))
                slot = random.bounded(count);
            taken[slot] = true;
            box.Nummer = slot + 1;
        } else {
            box.Nummer = 0;
        }
    }
    return end;
}

// Nummer -1 together with the uncovered state marks an object that is not asked.
void uncoverQuestion(ObjDataTyp& obj)
{
    obj.Nummer = -1;
    obj.Zustand = kZustandAufgedeckt;
}

} // namespace

Zielliste Renumber(Document& doc, int modus, Random& random)
{
    Zielliste list = collectTargets(doc);
    if (doc.Header.DokTyp == kDokTypMultipleChoice) {
        // The questions carry the answers and are never covered.
        for (ObjDataTyp& obj : doc.Objektliste) {
            if (obj.Typ == kTypMCFrage || obj.Typ == kTypMCFrageMitBild)
                uncoverQuestion(obj);
        }
    } else {
        orderTargets(list, doc, modus, random);
    }
    // In both numbered modes an object's number is its list position plus 1, so after a shuffle
    // the numbers follow the shuffled order.
    const bool numbered = modus == kNummerGeordnet || modus == kNummerZufaellig;
    qsizetype p = 0;
    while (p < list.size()) {
        ObjDataTyp& obj = doc.Objektliste[list.at(p).Objekt];
        if (obj.Typ == kTypMCAntwortBox) {
            // No ++p here, because numberAnswerBoxes already returns the position after the
            // question's run of boxes.
            p = numberAnswerBoxes(doc, list, p, modus, random);
            continue;
        }
        if (isNumberedKind(obj.Typ))
            obj.Nummer = numbered ? static_cast<int>(p) + 1 : 0;
        else if (obj.Typ == kTypFrageAntwort)
            obj.Nummer = 0;
        else
            uncoverQuestion(obj);
        ++p;
    }
    return list;
}

void Numbering::Renumber(Document& doc, int modus)
{
    // The mode is stored first, so the one-argument overload numbers again in this mode.
    m_modus = modus;
    m_zielliste = lw::Renumber(doc, modus, m_random);
}

} // namespace lw
