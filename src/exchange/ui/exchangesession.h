#pragma once

#include "exchange/categorytree.h"
#include "exchange/exchangeclient.h"

#include <QList>

#include <functional>

namespace lw {

class HttpClient;
class Messages;
class Shell;
struct ProgramSettings;

// What the exchange's dialogs share for the program run: the client, the settings it
// takes its addresses and access data from, and the category tree.
class ExchangeSession {
public:
    ExchangeSession(HttpClient& http, Messages& messages, Shell& shell,
                    ProgramSettings& settings);

    // The client with the current address and access data.
    ExchangeClient& client();
    Messages& messages() { return m_messages; }
    ProgramSettings& settings() { return m_settings; }

    // Loads the categories ("getkateg"). The dialogs are told before (the trees empty
    // and wait) and after (the new tree); false after a failure, the old tree kept.
    bool LadeKategorien();
    const CategoryTree& tree() const { return m_tree; }
    QList<std::function<void()>> beforeLoad;
    QList<std::function<void()>> afterLoad;

    // The terms of use: hidden links when no address is set.
    bool hatAGB() const;
    void ZeigeAGB();

private:
    ExchangeClient m_client;
    Messages& m_messages;
    Shell& m_shell;
    ProgramSettings& m_settings;
    CategoryTree m_tree;
};

} // namespace lw
