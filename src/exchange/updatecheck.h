#pragma once

#include <QString>

#include <optional>

namespace lw {

class HttpClient;

// Whether the version the update service reports is newer than ours, compared number
// by number ("5.10" is newer than "5.9"; missing numbers count as 0). Text that is no
// version is never newer.
bool IstNeuereVersion(const QString& gemeldet, const QString& eigene);

// Asks the update service ("getversion") for the newest version. Says nothing: without
// a network, a service or a good answer the result is empty.
std::optional<QString> NeuesteVersion(HttpClient& http, const QString& adresse,
                                      const QString& benutzer);

} // namespace lw
