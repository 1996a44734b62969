#pragma once

#include <optional>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace lw {

// The per-user key-value store the program keeps its settings in. Value names are
// compared without regard to case, as they always were in the registry the settings
// came from; adapters keep the spelling a name was first stored under.
class SettingsStore {
public:
    virtual ~SettingsStore();
    // Nothing when no value is stored under the name.
    virtual std::optional<QVariant> value(const QString& name) const = 0;
    virtual void setValue(const QString& name, const QVariant& value) = 0;
    virtual void remove(const QString& name) = 0;
    // Makes the written values durable; false when they could not be stored.
    virtual bool sync() = 0;
    // Where the values are kept, as a failed write names it to the user.
    virtual QString fileName() const = 0;
};

// Keeps the values in memory only: for tests, and for runs that must not touch the
// user's real settings.
class MemorySettingsStore final : public SettingsStore {
public:
    std::optional<QVariant> value(const QString& name) const override;
    void setValue(const QString& name, const QVariant& value) override;
    void remove(const QString& name) override;
    bool sync() override { return syncSucceeds; }
    QString fileName() const override { return QStringLiteral("Lernwerk.ini"); }

    // Every stored name in the spelling it was first stored under, sorted.
    QStringList names() const;

    // What sync() reports, so a test can play a store that cannot be written.
    bool syncSucceeds = true;

private:
    struct Entry {
        QString name;
        QVariant value;
    };
    QHash<QString, Entry> m_entries; // keyed by the case-folded name
};

// A stored value may come back as the type it was written with or, from a text file,
// as a string; these take either. Nothing when the value does not make sense as the
// type (a hand-edited "ja" is a bool, "abc" is not an int).
std::optional<bool> parseBool(const QVariant& value);
std::optional<int> parseInt(const QVariant& value);
// Takes "." and, for hand-edited files, a single "," as the decimal separator.
std::optional<double> parseDouble(const QVariant& value);

// The value stored under name, or fallback when there is none or it cannot be read as
// the type.
bool readBool(const SettingsStore& store, const QString& name, bool fallback);
int readInt(const SettingsStore& store, const QString& name, int fallback);
double readDouble(const SettingsStore& store, const QString& name, double fallback);
QString readString(const SettingsStore& store, const QString& name, const QString& fallback);

} // namespace lw
