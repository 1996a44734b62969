#pragma once

#include "secretstore.h"

#include <chrono>
#include <optional>
#include <QString>

namespace lw {

// Keeps the secrets in the desktop's keyring (the Secret Service on Linux) through
// QtKeychain. Every call waits for its answer, but never longer than the timeout: a
// keyring that hangs must not hold up start-up or shutdown. The first failure or
// timeout marks the keyring unavailable for the rest of the run, so later calls fail at
// once instead of waiting again.
class KeychainSecretStore final : public SecretStore {
public:
    explicit KeychainSecretStore(const QString& service = QStringLiteral("Lernwerk"),
                                 std::chrono::milliseconds timeout = std::chrono::seconds(5));

    bool available() override;
    std::optional<QString> read(const QString& name) override;
    bool write(const QString& name, const QString& value) override;
    bool remove(const QString& name) override;

private:
    // Whether the keyring may still answer; false once it is known to be unreachable.
    bool mayAsk();
    // Remembers for the run whether the keyring did what was asked.
    void note(bool succeeded);

    QString m_service;
    std::chrono::milliseconds m_timeout;
    std::optional<bool> m_available;
};

} // namespace lw
