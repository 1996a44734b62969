/*
 * Converts between a multi-line object text and one comma-separated string. encodeObjectText
 * splits the text at its line breaks, and toCommaText joins the lines, quoting the ones that need
 * it. decodeObjectText parses the string back with fromCommaText, joins the items with CR LF and
 * strips line breaks from the end.
 */
#include "commatext.h"

namespace lw {

namespace {

// Codes 1 to 32 are skipped between items. Code 0 is not a blank, but fromCommaText has already
// cut the text at the first NUL.
bool isBlank(QChar c)
{
    return c.unicode() >= 0x01 && c.unicode() <= 0x20;
}

// An empty line must be quoted: written bare as the last item, nothing would follow the final
// comma, and the reader would drop it. Blanks, quotes and commas would end a bare item early.
bool needsQuotes(const QString& line)
{
    if (line.isEmpty())
        return true;
    for (QChar c : line) {
        if (c.unicode() <= 0x20 || c == u'"' || c == u',')
            return true;
    }
    return false;
}

// Splits at CR LF as a line reader does: a lone CR or LF also ends a line, and a
// final line break adds no empty line.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    // For example, "a\n\nb" gives "a", "" and "b". Empty text gives no lines.
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            // A CR directly followed by LF counts as one break.
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    // Text after the last break becomes the final line.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

} // namespace

QString toCommaText(const QStringList& lines)
{
    if (lines.size() == 1 && lines.front().isEmpty())
        return QStringLiteral("\"\"");
    QString out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += u',';
        const QString& line = lines.at(i);
        if (needsQuotes(line)) {
            out += u'"';
            // Inner quotes are doubled, so a"b is written as "a""b".
            for (QChar c : line) {
                if (c == u'"')
                    out += u'"';
                out += c;
            }
            out += u'"';
        } else {
            out += line;
        }
    }
    return out;
}

QStringList fromCommaText(const QString& s)
{
    QStringList lines;
    // A NUL ends the text, as it always has for the C strings this form comes from.
    const qsizetype nul = s.indexOf(QChar(u'\0'));
    const qsizetype n = nul < 0 ? s.size() : nul;
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && isBlank(s.at(i)))
            ++i;
    };
    skipBlanks();
    while (i < n) {
        QString item;
        // A doubled quote yields one quote, and a lone quote closes the item. If the text ends
        // with no closing quote, the item takes the rest.
        if (s.at(i) == u'"') {
            ++i;
            while (i < n) {
                if (s.at(i) == u'"') {
                    if (i + 1 < n && s.at(i + 1) == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i; // closing quote
                    break;
                }
                item += s.at(i);
                ++i;
            }
        } else {
            const qsizetype start = i;
            // A bare item stops at a blank or a comma, so "a b" yields the two items "a" and "b".
            while (i < n && s.at(i).unicode() > 0x20 && s.at(i) != u',')
                ++i;
            item = s.mid(start, i - start);
        }
        lines.append(item);
        skipBlanks();
        // A comma after an item is optional, because blanks alone already separate items.
        if (i < n && s.at(i) == u',') {
            ++i;
            skipBlanks();
        }
    }
    return lines;
}

QString encodeObjectText(const QString& text)
{
    return toCommaText(splitLines(text));
}

QString decodeObjectText(const QString& commaText)
{
    QString text = fromCommaText(commaText).join(QStringLiteral("\r\n"));
    // This drops trailing empty lines. For example, a,"" becomes "a\r\n" and then "a".
    while (!text.isEmpty() && (text.endsWith(u'\r') || text.endsWith(u'\n')))
        text.chop(1);
    return text;
}

} // namespace lw
