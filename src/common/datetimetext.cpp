#include "common/datetimetext.h"

#include <QLocale>

namespace lw {

namespace {

// Drops the zone letters ('t') of a time format, leaving quoted text as it is.
QString WithoutZone(const QString& format)
{
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            out += c;
    }
    return out.trimmed();
}

} // namespace

QString ShortDateLongTime(const QDateTime& dateTime)
{
    const QLocale locale;
    return locale.toString(dateTime.date(), QLocale::ShortFormat) + u' ' +
           LongTimeText(dateTime.time());
}

QString LongTimeText(const QTime& time)
{
    const QLocale locale;
    return locale.toString(time, WithoutZone(locale.timeFormat(QLocale::LongFormat)));
}

} // namespace lw
