#pragma once

#include <QDateTime>
#include <QString>

namespace lw {

// A date and time in the current locale's short date and long time form, without the
// time zone that the long time form adds: the time as a clock on the wall shows it.
QString ShortDateLongTime(const QDateTime& dateTime);
// A time of day in the locale's long time form, without the time zone.
QString LongTimeText(const QTime& time);

} // namespace lw
