#pragma once

#include "settingsstore.h"

#include <memory>
#include <QHash>
#include <QString>

class QSettings;

namespace lw {

// The per-user settings as an INI file in the user's configuration folder.
// QSettings compares INI keys with regard to case on this platform, so names are
// matched here: a value stored as "opt-sound" is found as "Opt-Sound" and is
// overwritten under its old spelling instead of gaining a second key.
class QSettingsStore final : public SettingsStore {
public:
    // The user's own file: organisation and application "Lernwerk".
    QSettingsStore();
    // A file of the caller's choosing.
    explicit QSettingsStore(const QString& iniPath);
    ~QSettingsStore() override;

    QSettingsStore(const QSettingsStore&) = delete;
    QSettingsStore& operator=(const QSettingsStore&) = delete;

    std::optional<QVariant> value(const QString& name) const override;
    void setValue(const QString& name, const QVariant& value) override;
    void remove(const QString& name) override;
    bool sync() override;

    QString fileName() const override;

private:
    void indexKeys();

    std::unique_ptr<QSettings> m_settings;
    // Case-folded name -> every spelling present in the file (hand edits may add more
    // than one).
    QHash<QString, QStringList> m_keys;
};

} // namespace lw
