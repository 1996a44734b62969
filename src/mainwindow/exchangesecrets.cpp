/*
 * Holds the two exchange secrets, each with its current value, what the keyring is known to hold,
 * and whether the value came from a plain setting. load fills all three from the store and the
 * plain values, and the setters change only the value. save writes each value that differs from
 * what is stored and then records it as stored, so the next save writes only newer changes.
 * migrationPending reports plain values that save has not yet cleared.
 */
#include "exchangesecrets.h"

#include "platform/messages.h"
#include "platform/secretstore.h"

namespace lw {

QString ExchangeSecrets::zugangscodeName()
{
    return QStringLiteral("TB-Zugangscode");
}

QString ExchangeSecrets::kennwortName()
{
    return QStringLiteral("TB-Kennwort");
}

QString ExchangeSecrets::notStoredText()
{
    return QStringLiteral("Der Schlüsselbund des Systems steht nicht zur Verfügung. Zugangscode "
                          "und Kennwort der Tauschbörse werden deshalb nur bis zum Programmende "
                          "behalten und nicht gespeichert.");
}

void ExchangeSecrets::load(SecretStore& store, const std::optional<QString>& plainZugangscode,
                           const std::optional<QString>& plainKennwort)
{
    // Indexed like m_secrets, so the loop can pair each secret with its own plain value.
    std::array<const std::optional<QString>*, 2> plain{};
    plain[kZugangscode] = &plainZugangscode;
    plain[kKennwort] = &plainKennwort;
    for (std::size_t i = 0; i < m_secrets.size(); ++i) {
        Secret& secret = m_secrets[i];
        secret.stored.reset();
        // Without a keyring, stored stays nullopt, so save sees a difference and tries to write
        // again.
        if (store.available()) {
            const std::optional<QString> protectedValue = store.read(secret.name);
            // A failed read says nothing about what the keyring holds.
            if (protectedValue || store.available())
                secret.stored = protectedValue.value_or(QString());
        }
        // An empty plain value carries no secret; letting it win would erase the
        // protected one at the next save.
        const std::optional<QString>& plainValue = *plain[i];
        secret.fromPlain = plainValue && !plainValue->isEmpty();
        secret.value = secret.fromPlain ? *plainValue : secret.stored.value_or(QString());
    }
}

void ExchangeSecrets::save(SecretStore& store, Messages& messages)
{
    bool lost = false;
    for (Secret& secret : m_secrets) {
        if (secret.stored != secret.value) {
            const bool done = store.available() &&
                              (secret.value.isEmpty() ? store.remove(secret.name)
                                                      : store.write(secret.name, secret.value));
            if (!done) {
                // Only a non-empty value counts as lost, because failing to remove an empty one
                // loses nothing. The continue leaves both stored and fromPlain unchanged, so the
                // next save tries again and migrationPending stays true.
                lost = lost || !secret.value.isEmpty();
                continue;
            }
            secret.stored = secret.value;
        }
        // Reached only when the value already matched or was just stored.
        secret.fromPlain = false;
    }
    if (lost && !m_toldNotStored) {
        m_toldNotStored = true;
        messages.information(notStoredText());
    }
}

bool ExchangeSecrets::migrationPending() const
{
    return m_secrets[kZugangscode].fromPlain || m_secrets[kKennwort].fromPlain;
}

} // namespace lw
