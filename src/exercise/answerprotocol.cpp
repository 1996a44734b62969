/*
 * Builds the German protocol lines that record each judged answer. Each line holds a verdict word,
 * the answer texts in double quotes, and wording that depends on the exercise type and the query
 * mode. Drop lines take their nouns and articles from a small per-type word table, so gap texts,
 * crosswords and other card exercises share one set of sentence templates. Cluster exercises get a
 * basket sentence of their own. The functions keep no state.
 */
#include "exercise/answerprotocol.h"

#include "document/documenttypes.h"

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// Each drag type names its cards and places in its own words; the sentences are the
// same otherwise.
struct DragWords {
    QString card;      // the card's noun
    QString place;     // the target's noun, after "der"
    QString article;   // the card's article after "wird"
    QString placeLead; // how a sentence that starts with the target names it
};

// Any type not listed falls to the default card-and-position wording, so every drag type still
// yields a sentence.
DragWords WordsFor(qint32 dokTyp)
{
    switch (dokTyp) {
    case kDokTypLueckentext:
        return {u"Lückentext"_s, u"Lücke"_s, u"der"_s, u"Der Lücke"_s};
    case kDokTypKreuzwortraetsel:
        return {u"Buchstabenkärtchen"_s, u"Position"_s, u"das"_s, u"Der Position von"_s};
    default:
        return {u"Text-/Bildkärtchen"_s, u"Position"_s, u"das"_s, u"Der Position von"_s};
    }
}

QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

QString Verdict(bool right)
{
    return right ? u"RICHTIG"_s : u"FALSCH"_s;
}

} // namespace

QString DropProtocolLine(qint32 dokTyp, int mode, bool right, const QString& card,
                         const QString& target)
{
    // Checked before the mode: a cluster line names only the right or wrong basket, and the target
    // text goes unused.
    if (dokTyp == kDokTypCluster)
        return u"%1 - Text-/Bildkärtchen %2 wird dem %3 Korb zugeordnet"_s.arg(
            Verdict(right), Quoted(card), right ? u"richtigen"_s : u"falschen"_s);
    const DragWords w = WordsFor(dokTyp);
    // Mode 2 leads with the target, since the position asked is fixed. A wrong drop adds the card,
    // e.g. for a crossword: FALSCH - Der Position von "7" wird das Buchstabenkärtchen "A"
    // zugeordnet.
    if (mode == 2)
        return right ? u"RICHTIG - %1 %2 wird %3 richtige %4 zugeordnet"_s.arg(
                           w.placeLead, Quoted(target), w.article, w.card)
                     : u"FALSCH - %1 %2 wird %3 %4 %5 zugeordnet"_s.arg(
                           w.placeLead, Quoted(target), w.article, w.card, Quoted(card));
    // In the other modes a wrong drop names both the card and the target, while a right one leaves
    // the target out.
    if (!right)
        return u"FALSCH - %1 %2 wird der %3 von %4 zugeordnet"_s.arg(w.card, Quoted(card), w.place,
                                                                     Quoted(target));
    if (mode == 1)
        return u"RICHTIG - %1 %2 wird richtig zugeordnet"_s.arg(w.card, Quoted(card));
    return u"RICHTIG - %1 %2 wird der richtigen %3 zugeordnet"_s.arg(w.card, Quoted(card), w.place);
}

QString SingleQuestionProtocolLine(bool right, const QString& answer)
{
    return u"%1 - Gewählte Antwort: %2"_s.arg(Verdict(right), Quoted(answer));
}

QStringList MultipleChoiceProtocolLines(bool right, const QStringList& ticked, int rightTicks,
                                        int wrongTicks, int missingTicks)
{
    QStringList quoted;
    for (const QString& answer : ticked)
        quoted.append(Quoted(answer));
    // With nothing ticked, the answer part reads "- keine -" rather than ending empty.
    const QString answers = quoted.isEmpty() ? u"- keine -"_s : quoted.join(u", "_s);
    // A failed question gets the longer verdict because partly right ticks fail too. Ticks "A" and
    // "B" with 1 right, 1 wrong and 0 missing give the second line: Häkchen - richtig: 1 - falsch:
    // 1 - fehlend: 0.
    return {(right ? u"RICHTIG"_s : u"FALSCH bzw. NICHT KOMPLETT RICHTIG"_s) +
                u" - Gewählte Antwort(en): "_s + answers,
            u"Häkchen - richtig: %1 - falsch: %2 - fehlend: %3"_s.arg(rightTicks)
                .arg(wrongTicks)
                .arg(missingTicks)};
}

QString ConnectionProtocolLine(bool right, const QString& selected, const QString& clicked)
{
    return u"%1 - %2 wird mit %3 verbunden"_s.arg(Verdict(right), Quoted(selected),
                                                  Quoted(clicked));
}

} // namespace lw
