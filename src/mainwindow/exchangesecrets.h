#pragma once

#include <array>
#include <optional>
#include <QString>

namespace lw {

class Messages;
class SecretStore;

// The exchange's access code and password for this run. They live in the keyring only;
// the settings store may still hold plain values from an older installation, which are
// taken once and then replaced by their protected form. Without a keyring the values
// are kept until the program ends and never written anywhere.
class ExchangeSecrets {
public:
    static QString zugangscodeName(); // "TB-Zugangscode"
    static QString kennwortName();    // "TB-Kennwort"
    // Shown once per run when a value cannot be stored.
    static QString notStoredText();

    // Takes the protected values from the store. A non-empty plain value read by the
    // caller from the settings store wins and waits to be stored protected.
    void load(SecretStore& store, const std::optional<QString>& plainZugangscode,
              const std::optional<QString>& plainKennwort);

    QString zugangscode() const { return m_secrets[kZugangscode].value; }
    QString kennwort() const { return m_secrets[kKennwort].value; }
    void setZugangscode(const QString& value) { m_secrets[kZugangscode].value = value; }
    void setKennwort(const QString& value) { m_secrets[kKennwort].value = value; }

    // Stores what changed since the last load or save; an empty value removes the stored
    // secret. When a value cannot be stored the user is told, once per run.
    void save(SecretStore& store, Messages& messages);

    // A plain value taken at load that has not been stored protected yet. The caller drops
    // the plain values from the settings store in any case: a value the keyring could not
    // take is kept for this run only, never written back in the clear.
    bool migrationPending() const;

private:
    static constexpr std::size_t kZugangscode = 0;
    static constexpr std::size_t kKennwort = 1;
    struct Secret {
        QString name;
        QString value;
        // What the keyring holds, empty for nothing; nullopt while that is unknown.
        std::optional<QString> stored;
        bool fromPlain = false;
    };
    std::array<Secret, 2> m_secrets{Secret{zugangscodeName(), {}, {}, false},
                                    Secret{kennwortName(), {}, {}, false}};
    // One ExchangeSecrets lives for the whole run, so this is "told once per run".
    bool m_toldNotStored = false;
};

} // namespace lw
