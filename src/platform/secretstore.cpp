/*
 * While unavailable, the memory store fails every call. While refusing writes, reads still answer,
 * but write and remove return false and change nothing.
 */
#include "secretstore.h"

namespace lw {

SecretStore::~SecretStore() = default;

std::optional<QString> MemorySecretStore::read(const QString& name)
{
    const auto it = m_secrets.constFind(name);
    // An unavailable store reads nothing even when the secret is held.
    if (!m_available || it == m_secrets.cend())
        return std::nullopt;
    return *it;
}

bool MemorySecretStore::write(const QString& name, const QString& value)
{
    if (!m_available || m_refusesWrites)
        return false;
    m_secrets.insert(name, value);
    return true;
}

bool MemorySecretStore::remove(const QString& name)
{
    if (!m_available || m_refusesWrites)
        return false;
    m_secrets.remove(name);
    return true;
}

} // namespace lw
