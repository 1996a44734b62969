#include "qsettingsstore.h"

#include <QLocale>
#include <QSettings>

namespace lw {

namespace {

const QString kOrganisation = QStringLiteral("Lernwerk");
const QString kApplication = QStringLiteral("Lernwerk");

// QSettings would write a double as the QVariant's own text; fixing the form here
// keeps "." as the separator under any locale and the shortest text that reads back
// to the same double.
QVariant storedForm(const QVariant& value)
{
    const int type = value.typeId();
    if (type == QMetaType::Double || type == QMetaType::Float)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value;
}

} // namespace

QSettingsStore::QSettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             kOrganisation, kApplication))
{
    indexKeys();
}

QSettingsStore::QSettingsStore(const QString& iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
    indexKeys();
}

QSettingsStore::~QSettingsStore() = default;

void QSettingsStore::indexKeys()
{
    m_keys.clear();
    const QStringList keys = m_settings->allKeys();
    for (const QString& key : keys)
        m_keys[key.toCaseFolded()].append(key);
}

std::optional<QVariant> QSettingsStore::value(const QString& name) const
{
    const auto it = m_keys.constFind(name.toCaseFolded());
    if (it == m_keys.cend())
        return std::nullopt;
    QVariant stored = m_settings->value(it->first());
    // An unquoted comma in a hand-edited file makes QSettings split the text into a
    // list; the settings only hold single texts, so it is joined again.
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList().join(QStringLiteral(", "));
    return stored;
}

void QSettingsStore::setValue(const QString& name, const QVariant& value)
{
    QStringList& spellings = m_keys[name.toCaseFolded()];
    if (spellings.isEmpty())
        spellings.append(name);
    // Stray duplicate spellings would shadow the value on the next start.
    for (qsizetype i = 1; i < spellings.size(); ++i)
        m_settings->remove(spellings.at(i));
    spellings.resize(1);
    m_settings->setValue(spellings.first(), storedForm(value));
}

void QSettingsStore::remove(const QString& name)
{
    const auto it = m_keys.find(name.toCaseFolded());
    if (it == m_keys.end())
        return;
    for (const QString& spelling : std::as_const(*it))
        m_settings->remove(spelling);
    m_keys.erase(it);
}

bool QSettingsStore::sync()
{
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QString QSettingsStore::fileName() const
{
    return m_settings->fileName();
}

} // namespace lw
