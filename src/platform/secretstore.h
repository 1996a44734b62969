#pragma once

#include <optional>
#include <QMap>
#include <QString>

namespace lw {

// Keeps secrets under the operating system's per-user protection. Nothing that goes
// through this port may ever end up as plain text on disk.
class SecretStore {
public:
    virtual ~SecretStore();
    // Whether a keyring can be reached at all.
    virtual bool available() = 0;
    // The stored secret; nullopt when none is stored or the keyring cannot be reached.
    virtual std::optional<QString> read(const QString& name) = 0;
    virtual bool write(const QString& name, const QString& value) = 0;
    // Removing a secret that is not stored succeeds.
    virtual bool remove(const QString& name) = 0;
};

// Holds the secrets in memory, for tests of the code that uses the port.
class MemorySecretStore final : public SecretStore {
public:
    bool available() override { return m_available; }
    std::optional<QString> read(const QString& name) override;
    bool write(const QString& name, const QString& value) override;
    bool remove(const QString& name) override;

    // Unavailable: every call fails and nothing is kept, as without a keyring.
    void setAvailable(bool available) { m_available = available; }
    // A keyring that answers but will not store, as a locked one whose unlock was refused.
    void setRefusesWrites(bool refuses) { m_refusesWrites = refuses; }
    // What is stored, by name.
    const QMap<QString, QString>& secrets() const { return m_secrets; }

private:
    QMap<QString, QString> m_secrets;
    bool m_available = true;
    bool m_refusesWrites = false;
};

} // namespace lw
