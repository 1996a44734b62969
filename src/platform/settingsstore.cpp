/*
 * Keeps settings in memory under case-folded names and reads stored values leniently as bool, int,
 * double or string. Each parse function takes a QVariant in its written type or as text. The read
 * functions look the name up in a store and return the fallback when the value is missing or does
 * not parse.
 */
#include "settingsstore.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace lw {

SettingsStore::~SettingsStore() = default;

std::optional<QVariant> MemorySettingsStore::value(const QString& name) const
{
    // Case folding makes "Volume" and "VOLUME" find the same entry.
    const auto it = m_entries.constFind(name.toCaseFolded());
    if (it == m_entries.cend())
        return std::nullopt;
    return it->value;
}

void MemorySettingsStore::setValue(const QString& name, const QVariant& value)
{
    Entry& entry = m_entries[name.toCaseFolded()];
    // A new entry has an empty name, so only the first spelling is kept; a later write in another
    // case changes only the value.
    if (entry.name.isEmpty())
        entry.name = name;
    entry.value = value;
}

void MemorySettingsStore::remove(const QString& name)
{
    m_entries.remove(name.toCaseFolded());
}

QStringList MemorySettingsStore::names() const
{
    QStringList result;
    result.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        result.append(entry.name);
    // Hash order is unspecified, so the names are sorted to give a stable list.
    std::sort(result.begin(), result.end());
    return result;
}

namespace {

bool isText(const QVariant& value)
{
    const int type = value.typeId();
    return type == QMetaType::QString || type == QMetaType::QByteArray || type == QMetaType::QChar;
}

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<bool> parseBool(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (isNumber(value))
        return value.toDouble() != 0.0;
    if (!isText(value))
        return std::nullopt;
    // Trimming and case folding make " JA " read as true.
    const QString text = value.toString().trimmed().toCaseFolded();
    for (const auto* word : {u"true", u"wahr", u"ja", u"yes", u"on"}) {
        if (text == QStringView(word))
            return true;
    }
    for (const auto* word : {u"false", u"falsch", u"nein", u"no", u"off"}) {
        if (text == QStringView(word))
            return false;
    }
    // Other text is tried as an integer, so "2" is true and "0" false, while "1.5" gives nothing.
    if (const auto number = parseInt(text))
        return *number != 0;
    return std::nullopt;
}

std::optional<int> parseInt(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    if (isNumber(value)) {
        const double d = value.toDouble();
        // A fractional or out-of-range double gives nothing rather than being truncated: 3.0
        // becomes 3, but 3.5 and 3e10 give nothing.
        if (d != std::trunc(d) || d < double(INT_MIN) || d > double(INT_MAX))
            return std::nullopt;
        return int(d);
    }
    if (!isText(value))
        return std::nullopt;
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

std::optional<double> parseDouble(const QVariant& value)
{
    // Unlike parseInt, this does not take a bool as a number.
    if (value.typeId() == QMetaType::Bool)
        return std::nullopt;
    if (isNumber(value)) {
        const double number = value.toDouble();
        return std::isfinite(number) ? std::optional(number) : std::nullopt;
    }
    if (!isText(value))
        return std::nullopt;
    QString text = value.toString().trimmed();
    bool ok = false;
    double number = text.toDouble(&ok);
    // A single comma with no dot is a decimal separator: "2,5" reads as 2.5, while "1,000.5" and
    // "1,2,3" stay unparsed.
    if (!ok && text.count(u',') == 1 && !text.contains(u'.'))
        number = text.replace(u',', u'.').toDouble(&ok);
    // A parsed infinity or NaN is rejected like unparsable text.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

bool readBool(const SettingsStore& store, const QString& name, bool fallback)
{
    const auto stored = store.value(name);
    return stored ? parseBool(*stored).value_or(fallback) : fallback;
}

int readInt(const SettingsStore& store, const QString& name, int fallback)
{
    const auto stored = store.value(name);
    return stored ? parseInt(*stored).value_or(fallback) : fallback;
}

double readDouble(const SettingsStore& store, const QString& name, double fallback)
{
    const auto stored = store.value(name);
    return stored ? parseDouble(*stored).value_or(fallback) : fallback;
}

QString readString(const SettingsStore& store, const QString& name, const QString& fallback)
{
    const auto stored = store.value(name);
    // Any value convertible to QString is returned as text, so a stored number comes back as its
    // digits.
    if (!stored || !stored->canConvert<QString>())
        return fallback;
    return stored->toString();
}

} // namespace lw
