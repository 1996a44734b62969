/*
 * Turns text into one line. Hyphens at CRLF line breaks are resolved first, then line ends become
 * spaces, runs of spaces are shortened and the ends trimmed.
 */
#include "worksheet/singleline.h"

namespace lw {

namespace {

bool isLowerLetter(QChar c)
{
    // A character counts as lower case when upper-casing changes it; digits and signs never do.
    return c != c.toUpper();
}

QString resolveHyphens(const QString& text)
{
    static const QString kBreak = QStringLiteral("-\r\n");
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.mid(i, kBreak.size()) == kBreak) {
            const qsizetype next = i + kBreak.size();
            // "Zei-\r\nchen" becomes "Zeichen"; before a capital the hyphen stays: "Nord-\r\nSüd"
            // becomes "Nord-Süd".
            if (next < text.size() && isLowerLetter(text.at(next))) {
                i = next; // the word goes on: hyphen and break go
                continue;
            }
            out += u'-';
            i = next;
            continue;
        }
        out += text.at(i);
        ++i;
    }
    return out;
}

} // namespace

QString SingleLineText(const QString& text)
{
    QString out = resolveHyphens(text);
    out.replace(u'\n', u' ');
    out.replace(u'\r', u' ');
    // Three spaces are replaced before two, so runs of two or three spaces become one.
    out.replace(QStringLiteral("   "), QStringLiteral(" "));
    out.replace(QStringLiteral("  "), QStringLiteral(" "));
    out = out.trimmed();
    if (!out.isEmpty() && out.front() == QChar(0xFF))
        out.prepend(u' ');
    return out;
}

} // namespace lw
