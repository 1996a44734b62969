/*
 * Decides which document objects are asked in a run and builds the run's list of card/target pairs
 * from them. BuildQueryList collects the objects now Open as pairs whose card and target are the
 * same object, gives picture queries their keys and adds target-less pairs for wrong words. Unless
 * typed input is used, it then shuffles whole pairs, may sort them by card text, and shuffles or
 * sorts the targets on their own, so a card can end up paired with another object's target. Every
 * draw comes from the Random passed in, in a fixed order. The predicates above it classify
 * document and object types for the start code.
 */
#include "exercise/querylist.h"

#include "document/document.h"
#include "exercise/keyboardorder.h"
#include "exercise/normalizedtext.h"
#include "platform/random.h"

using namespace Qt::StringLiterals;

namespace lw {

// The answer is the object directly after the box. A box whose successor lies past the end yields
// an empty string, as does a successor of any other type. Example: box 4 in a list of 5 objects
// gives 5 >= 5, so the result is empty.
QString AnswerTextOfBox(const Document& doc, int box)
{
    const auto& objects = doc.Objektliste;
    if (box + 1 >= objects.size())
        return {};
    const ObjDataTyp& answer = objects[box + 1];
    if (answer.Typ == kTypMCAntwortBild)
        return u"Bild"_s;
    return answer.Typ == kTypMCAntwortText ? NormalizedText(answer.Text) : QString();
}

bool IsQueryObject(qint32 dokTyp, qint32 typ)
{
    // Free assignment, cloze and crossword share one set of query types. A document type not
    // listed here asks nothing.
    switch (dokTyp) {
    case kDokTypFreieZuordnung:
    case kDokTypLueckentext:
    case kDokTypKreuzwortraetsel:
        return typ == kTypAbfrageBeschriftung || typ == kTypLueckenfeld || typ == kTypAbfrageBild ||
               typ == kTypZelleAbfrageBild || typ == kTypZelleAbfrageText ||
               typ == kTypKreuzwortFeld;
    case kDokTypEinzelfragen:
        return typ == kTypFrageAntwort;
    case kDokTypMultipleChoice:
        return typ == kTypMCFrage || typ == kTypMCFrageMitBild;
    case kDokTypCluster:
        return typ == kTypKorbText || typ == kTypKorbBild;
    case kDokTypUeberKreuz:
        return typ == kTypKreuzText || typ == kTypKreuzBild;
    default:
        return false;
    }
}

bool IsTextInputQuery(qint32 typ)
{
    return typ == kTypAbfrageBeschriftung || typ == kTypLueckenfeld || typ == kTypKreuzwortFeld;
}

bool UsesTextInput(qint32 dokTyp, const ExerciseOptions& options)
{
    // Only query mode 3 selects typed input, and only for these three document types.
    return options.AbfrageModus == 3 &&
           (dokTyp == kDokTypFreieZuordnung || dokTyp == kDokTypLueckentext ||
            dokTyp == kDokTypKreuzwortraetsel);
}

bool HasWrongWords(const Document& doc)
{
    return doc.Header.DokTyp == kDokTypLueckentext &&
           (doc.Header.DokUnterTyp == kUnterTypLueckentextFalschwoerter ||
            doc.Header.DokUnterTyp == kUnterTypCTestFalschwoerter);
}

namespace {

QString RandomPictureKey(Random& random)
{
    // Each call uses 20 draws of the run's random source, one per lowercase letter, so it shifts
    // every later shuffle.
    QString key;
    for (int i = 0; i < 20; ++i)
        key += QChar(u'a' + random.bounded(26));
    return key + u" (Zufallskennung für Bild)"_s;
}

void AssignPictureKeys(const Document& doc, ExerciseRun& run, Random& random)
{
    // This runs before wrong words are appended, so it sees only the Open objects, each still
    // paired with itself.
    for (const QueryPair& pair : std::as_const(run.queries)) {
        const ObjDataTyp& obj = doc.Objektliste[pair.card];
        if (obj.Typ == kTypAbfrageBild || obj.Typ == kTypZelleAbfrageBild)
            run.pictureKeys.insert(pair.card, obj.BildKenn.trimmed().isEmpty()
                                                  ? RandomPictureKey(random)
                                                  : obj.BildKenn + u" (Bildkennung)"_s);
        else if (obj.Typ == kTypKreuzBild)
            run.pictureKeys.insert(pair.card, obj.BildKenn + u" (Bildkennung)"_s);
    }
}

// Each place swaps with one drawn from the whole list; the draws are what a replay
// with the same seed has to reproduce, so the scheme stays exactly this one.
template <typename Swap> void ShuffleBy(qsizetype n, Random& random, Swap swap)
{
    // The list gets n draws, one per place, each in 0..n-1.
    for (qsizetype i = 0; i < n; ++i)
        swap(i, random.bounded(static_cast<int>(n)));
}

// Selection sort: its (in)stability decides the order of equal texts.
template <typename Less, typename Swap> void SelectionSort(qsizetype n, Less less, Swap swap)
{
    // Each pass moves the smallest remaining entry to place i. Because less is strict, a tie keeps
    // the earliest index as the minimum.
    for (qsizetype i = 0; i + 1 < n; ++i) {
        qsizetype min = i;
        for (qsizetype j = i + 1; j < n; ++j)
            if (less(j, min))
                min = j;
        if (min != i)
            swap(i, min);
    }
}

bool LessText(const QString& a, const QString& b)
{
    // Case is ignored, so "apfel" sorts before "Birne".
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

void SortTargets(const Document& doc, ExerciseRun& run)
{
    auto& q = run.queries;
    const auto swapTargets = [&q](qsizetype a, qsizetype b) {
        std::swap(q[a].target, q[b].target);
    };
    // Entries without a target go last, whatever the order.
    const auto less = [&](qsizetype a, qsizetype b) {
        const int ta = q[a].target;
        const int tb = q[b].target;
        // Example: ta = 3 and tb = -1 gives true. ta = -1 and tb = 3 gives false. Two entries
        // without a target compare equal.
        if (ta < 0 || tb < 0)
            return ta >= 0 && tb < 0;
        const ObjDataTyp& oa = doc.Objektliste[ta];
        const ObjDataTyp& ob = doc.Objektliste[tb];
        // When GeordnetArt is nonzero, targets sort alphabetically by normalised text. When it is
        // zero, they sort in reading order.
        if (doc.Header.Anordnung.GeordnetArt != 0)
            return LessText(NormalizedText(oa.Text), NormalizedText(ob.Text));
        return ReadsBefore(oa, ob);
    };
    // Only the targets move here; each card keeps its place in the list.
    SelectionSort(q.size(), less, swapTargets);
}

} // namespace

void BuildQueryList(const Document& doc, ExerciseRun& run, Random& random)
{
    const qint32 dokTyp = doc.Header.DokTyp;
    const ExerciseOptions& opt = run.options;
    auto& q = run.queries;
    // Both lists are rebuilt from scratch on each start.
    q.clear();
    run.pictureKeys.clear();
    for (int i = 0; i < doc.Objektliste.size(); ++i)
        if (doc.Objektliste[i].Zustand == ExerciseState::Open)
            q.append({i, i});
    AssignPictureKeys(doc, run, random);

    // Wrong words become cards without a target (-1), and only in query modes 0 and 2.
    if (HasWrongWords(doc) && (opt.AbfrageModus == 0 || opt.AbfrageModus == 2))
        for (int i = 0; i < doc.Objektliste.size(); ++i)
            if (doc.Objektliste[i].Typ == kTypFalschesWort)
                q.append({i, -1});

    // Typed input keeps document order and uses no further draws.
    if (UsesTextInput(dokTyp, opt))
        return;
    const bool multipleChoice = dokTyp == kDokTypMultipleChoice;
    const auto swapPairs = [&q](qsizetype a, qsizetype b) { q.swapItemsAt(a, b); };
    const auto swapTargets = [&q](qsizetype a, qsizetype b) {
        std::swap(q[a].target, q[b].target);
    };
    // Multiple choice keeps its pairs in document order unless they are sorted below.
    if (!multipleChoice)
        ShuffleBy(q.size(), random, swapPairs);
    // Sorting by card text discards the order from the shuffle, except that equal texts keep an
    // order that still depends on it.
    if (opt.Zuordnungstexte == 0 || dokTyp == kDokTypEinzelfragen) {
        const auto lessCard = [&](qsizetype a, qsizetype b) {
            return LessText(CardText(run, doc.Objektliste[q[a].card].Text, q[a].card),
                            CardText(run, doc.Objektliste[q[b].card].Text, q[b].card));
        };
        SelectionSort(q.size(), lessCard, swapPairs);
    }
    // Target modes 1 and 2 draw a new target order; in every other mode, except for multiple
    // choice, targets are sorted.
    if (opt.Zuordnungsziele == 1 || opt.Zuordnungsziele == 2)
        ShuffleBy(q.size(), random, swapTargets);
    else if (!multipleChoice)
        SortTargets(doc, run);
}

} // namespace lw
