#include "normalizedtext.h"

namespace lw {

namespace {

const QString kBreak = QStringLiteral("-\r\n");

// Whether the character at i (a whole surrogate pair) is unchanged by upper-casing; the
// end of the text counts as unchanged, so a hyphen before it stays.
bool keepsCase(const QString& text, qsizetype i)
{
    if (i >= text.size())
        return true;
    const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, length);
    return character.toUpper() == character;
}

void joinHyphenatedWords(QString& text)
{
    // A removal can make a new break out of a hyphen just before it, so the search
    // resumes one character early; each round shortens the text, so it ends.
    for (qsizetype at = text.indexOf(kBreak); at >= 0;
         at = text.indexOf(kBreak, qMax<qsizetype>(0, at - 1))) {
        if (keepsCase(text, at + kBreak.size()))
            text.remove(at + 1, 2);
        else
            text.remove(at, kBreak.size());
    }
}

bool isTrimmed(QChar c)
{
    return c.unicode() <= u' ';
}

} // namespace

QString NormalizedText(const QString& text)
{
    QString result = text;
    joinHyphenatedWords(result);

    result.replace(u'\n', u' ');
    result.replace(u'\r', u' ');
    // One pass each, so that a long run of blanks is not reduced to a single one.
    result.replace(QStringLiteral("   "), QStringLiteral(" "));
    result.replace(QStringLiteral("  "), QStringLiteral(" "));

    qsizetype begin = 0;
    qsizetype end = result.size();
    while (begin < end && isTrimmed(result.at(begin)))
        ++begin;
    while (end > begin && isTrimmed(result.at(end - 1)))
        --end;
    result = result.mid(begin, end - begin);

    if (result.startsWith(QChar(0xFF)))
        result.prepend(u' ');
    return result;
}

} // namespace lw
