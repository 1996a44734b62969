/*
 * Decodes the plain-text answers of the exchange server and splits them into records. parse
 * decodes the body and checks that the first line is exactly "ok", returning at once when it is
 * not. It then splits each further line at tabs into one record. AnswerField and AnswerInt give
 * tolerant positional access to those records.
 */
#include "exchangeanswer.h"

#include "platform/cp1252.h"

#include <QStringDecoder>

namespace lw {

QString DecodeAnswerText(QByteArrayView bytes)
{
    // A stateless decoder makes hasError reflect this buffer alone. Any invalid sequence makes the
    // whole body fall back to Windows-1252, so the two encodings are never mixed.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromCp1252(bytes);
}

QString AnswerField(const QStringList& record, qsizetype i)
{
    return i >= 0 && i < record.size() ? record.at(i) : QString();
}

int AnswerInt(const QStringList& record, qsizetype i)
{
    bool ok = false;
    const int value = AnswerField(record, i).toInt(&ok);
    return ok ? value : 0;
}

ExchangeAnswer ExchangeAnswer::parse(QByteArrayView body)
{
    ExchangeAnswer answer;
    const QString text = DecodeAnswerText(body);
    const QStringView all(text);
    qsizetype lineStart = 0;
    bool first = true;
    // The <= lets an empty body still yield one empty first line, which then fails the "ok" test.
    while (lineStart <= all.size()) {
        qsizetype lineEnd = all.indexOf(u'\n', lineStart);
        const bool last = lineEnd < 0;
        if (last)
            lineEnd = all.size();
        const QStringView line = all.mid(lineStart, lineEnd - lineStart);
        if (first) {
            // The comparison is exact, so "ok\r" from a CRLF line ending is not a good answer.
            answer.ok = line == u"ok";
            if (!answer.ok)
                return answer; // the caller only reads the records of a good answer
            first = false;
        } else if (!(last && line.isEmpty())) { // the final LF ends a line, it opens none
            QStringList fields;
            qsizetype fieldStart = 0;
            // Once kMaxFields fields are collected, the rest of the line is discarded: a line of
            // 40 fields keeps only the first 32.
            while (fields.size() < kMaxFields) {
                const qsizetype tab = line.indexOf(u'\t', fieldStart);
                if (tab < 0) {
                    fields.append(line.mid(fieldStart).toString());
                    break;
                }
                fields.append(line.mid(fieldStart, tab - fieldStart).toString());
                fieldStart = tab + 1;
            }
            answer.records.append(fields);
        }
        if (last)
            break;
        lineStart = lineEnd + 1;
    }
    return answer;
}

} // namespace lw
