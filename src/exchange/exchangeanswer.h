#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace lw {

// A text answer of the exchange server: a status line that must read exactly "ok",
// then one record per LF-separated line with TAB-separated fields.
struct ExchangeAnswer {
    bool ok = false;
    QList<QStringList> records;

    // Reads a body; the text is UTF-8 when it is valid UTF-8, else Windows-1252.
    // A record keeps at most kMaxFields fields: no answer of the exchange has more,
    // and a line of nothing but TABs must not turn into a list of a million strings.
    static ExchangeAnswer parse(QByteArrayView body);
    static constexpr qsizetype kMaxFields = 32;
};

// The text of an answer body: UTF-8 when the bytes are valid UTF-8, else Windows-1252.
QString DecodeAnswerText(QByteArrayView bytes);

// Field i of a record; a missing field reads as empty.
QString AnswerField(const QStringList& record, qsizetype i);
// Field i as a decimal integer; a missing or unreadable field reads as 0.
int AnswerInt(const QStringList& record, qsizetype i);

} // namespace lw
