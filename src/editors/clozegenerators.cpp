/*
 * Generates automatic gaps in a running text and removes gap marks. AutoLuecke and AutoCTest both
 * walk the text with scanWords. scanWords cuts the text at blanks and line breaks, clears old
 * marks from each word and splits off leading and trailing punctuation. It then hands the pieces
 * to a per-generator callback that decides whether the word's core becomes a gap. Separators are
 * copied unchanged, so line breaks and spacing survive.
 */
#include "editors/clozegenerators.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

bool isSeparator(QChar c)
{
    // A tab is not a separator and stays inside its word.
    return c == u' ' || c == u'\r' || c == u'\n';
}

struct Word {
    QStringView prefix;
    QStringView core;
    QStringView suffix;
};

// Leading and trailing characters found in satzzeichen go to the prefix and suffix. For example,
// "(Haus)," gives the core "(Haus)" and the suffix ",". A word made only of punctuation, such as
// "...", gives an empty core with everything in the prefix.
Word splitWord(QStringView w, const QString& satzzeichen)
{
    qsizetype from = 0;
    while (from < w.size() && satzzeichen.contains(w[from]))
        ++from;
    qsizetype to = w.size();
    while (to > from && satzzeichen.contains(w[to - 1]))
        --to;
    return {w.first(from), w.sliced(from, to - from), w.sliced(to)};
}

// Runs decide over every word of text (its gap marks gone, split at the punctuation)
// and appends what it gives to out; separators pass through one at a time.
void scanWords(QStringView text, const QString& satzzeichen, QString& out,
               const std::function<void(const Word&, QString&)>& decide)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        qsizetype j = i;
        while (j < n && !isSeparator(text[j]))
            ++j;
        if (j > i) {
            // The views splitWord returns point into raw, so decide must use them within this
            // iteration.
            const QString raw = RemoveGapMarks(text.sliced(i, j - i).toString());
            decide(splitWord(raw, satzzeichen), out);
        }
        // Two blanks in a row produce an empty run in between (j == i), so each blank is copied on
        // its own step.
        if (j < n)
            out += text[j++];
        i = j;
    }
}

void appendGap(QString& out, QStringView before, QStringView gap, QStringView after)
{
    out += before;
    out += u"<<"_s;
    out += gap;
    out += u">>"_s;
    out += after;
}

} // namespace

QString RemoveGapMarks(QString text)
{
    // One pass with the result as a stack: a bracket that meets its twin takes both
    // away, so marks that the taking out brings together go as well ("<>><").
    qsizetype kept = 0;
    QChar* chars = text.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = chars[i];
        // Writing in place works because kept never passes i. For example, "<<a>>" leaves "a",
        // while a lone "<" in "a<b" stays.
        if ((c == u'<' || c == u'>') && kept > 0 && chars[kept - 1] == c) {
            --kept;
            continue;
        }
        chars[kept++] = c;
    }
    text.truncate(kept);
    return text;
}

QString AutoLuecke(const QString& text, const AutoLueckeOptions& options)
{
    QString out;
    out.reserve(text.size() + text.size() / 4);
    int next = options.start;
    int count = 0;
    scanWords(text, options.satzzeichen, out, [&](const Word& w, QString& o) {
        o += w.prefix;
        // Only words with a non-empty core are counted. With start 1 and period 3, the 1st, 4th
        // and 7th words become gaps.
        if (!w.core.isEmpty() && ++count == next) {
            next += options.period;
            const qsizetype len = w.core.size();
            // A word no longer than ersteBuchstaben becomes a whole gap. With 3 letters, "Fenster"
            // gives "<<Fen>>ster" here, and the LetzteBuchstaben branch gives "Fens<<ter>>".
            if (options.teil == Wortteil::ErsteBuchstaben && options.ersteBuchstaben < len) {
                const qsizetype k = options.ersteBuchstaben;
                appendGap(o, {}, w.core.first(k), w.core.sliced(k));
            } else if (options.teil == Wortteil::LetzteBuchstaben &&
                       options.letzteBuchstaben < len) {
                const qsizetype k = options.letzteBuchstaben;
                appendGap(o, w.core.first(len - k), w.core.sliced(len - k), {});
            } else {
                appendGap(o, {}, w.core, {});
            }
        } else {
            o += w.core;
        }
        o += w.suffix;
    });
    return out;
}

QString AutoCTest(const QString& text, const CTestOptions& options)
{
    QString out;
    out.reserve(text.size() + text.size() / 4);
    // The first sentence, with the character after its full stop, stays as it is.
    const qsizetype stop = text.indexOf(u'.');
    // Keeps the text up to the first full stop plus one character. The min covers a text that ends
    // in that full stop, and a text without one keeps nothing.
    const qsizetype rest = stop < 0 ? 0 : std::min(text.size(), stop + 2);
    out += RemoveGapMarks(text.first(rest));

    int gaps = 0;
    int next = 2;
    int count = 0;
    scanWords(QStringView(text).sliced(rest), options.satzzeichen, out,
              [&](const Word& w, QString& o) {
                  const qsizetype len = w.core.size();
                  // Only cores of two letters or more advance count. next starts at 2, so the
                  // second such word is the first gap. Once maxLuecken is reached, no further word
                  // matches.
                  if (len >= 2 && ++count == next && gaps < options.maxLuecken) {
                      // The rear half, rounded up, becomes the gap: "Baum" gives "Ba<<um>>" and
                      // "Hallo" gives "Ha<<llo>>".
                      const qsizetype k = (len + 1) / 2;
                      o += w.prefix;
                      appendGap(o, w.core.first(len - k), w.core.sliced(len - k), w.suffix);
                      ++gaps;
                      next += 2;
                      return;
                  }
                  o += w.prefix;
                  o += w.core;
                  o += w.suffix;
              });
    return out;
}

} // namespace lw
