/*
 * Keeps one ExchangeClient for the whole run and copies the server address and access data from
 * the settings into it on every client() call, so changed settings apply to the next request.
 * LadeKategorien runs the beforeLoad callbacks, asks the client for the category tree, stores the
 * tree only on success, and then runs the afterLoad callbacks.
 */
#include "exchangesession.h"

#include "exchange/installationid.h"
#include "mainwindow/programsettings.h"
#include "platform/shell.h"

namespace lw {

ExchangeSession::ExchangeSession(HttpClient& http, Messages& messages, Shell& shell,
                                 ProgramSettings& settings)
    : m_client(http, messages)
    , m_messages(messages)
    , m_shell(shell)
    , m_settings(settings)
{}

ExchangeClient& ExchangeSession::client()
{
    // The installation id is made the first time the exchange is used, and kept.
    if (m_settings.TBBenutzer.trimmed().isEmpty())
        m_settings.TBBenutzer = NeueInstallationsId(InstallationsPrefix());
    m_client.setServer(m_settings.TBServerAdresse);
    m_client.setZugang({m_settings.TBBenutzer, m_settings.TBZugangscode, m_settings.TBKennwort});
    return m_client;
}

bool ExchangeSession::LadeKategorien()
{
    for (const auto& f : std::as_const(beforeLoad))
        f();
    std::optional<CategoryTree> tree = client().kategorien();
    if (tree)
        m_tree = std::move(*tree);
    // afterLoad also runs after a failure; m_tree then still holds the old tree.
    for (const auto& f : std::as_const(afterLoad))
        f();
    return tree.has_value();
}

bool ExchangeSession::hatAGB() const
{
    // An address that is blank or only whitespace counts as none, and then the terms stay hidden.
    return !m_settings.TBAGBAdresse.trimmed().isEmpty();
}

void ExchangeSession::ZeigeAGB()
{
    if (hatAGB())
        m_shell.open(m_settings.TBAGBAdresse.trimmed());
}

} // namespace lw
