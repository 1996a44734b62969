#pragma once

// What the tests of the exchange's HTTP client share: an exchange client with recorded
// messages, short limits, and the small answers of a scripted server.
#include "exchange/exchangeclient.h"
#include "exchange/exchangetexts.h"
#include "platform/qthttpclient.h"
#include "scriptedserver.h"
#include "support/recordingmessages.h"

#include <QTcpSocket>

namespace lwtest {

inline const QByteArray kCategories = "ok\n1\tMathematik\t-1\t2\t0\n2\tAlgebra\t1\t1\t1\n";

// Writes the answer as it is, then closes once it is out.
inline ScriptedServer::Responder reply(const QByteArray& raw)
{
    return [raw](QTcpSocket* socket, const QByteArray&) {
        socket->write(raw);
        socket->disconnectFromHost();
    };
}

inline lw::TBZugang zugang(const QString& kennwort = {})
{
    return {QStringLiteral("LW5-01234567890123456789"), QStringLiteral("SCHULE-42"), kennwort};
}

inline lw::HttpLimits quick()
{
    lw::HttpLimits l;
    l.stall = std::chrono::milliseconds(400);
    l.deadline = std::chrono::milliseconds(3000);
    return l;
}

inline QString transfer(const QString& error)
{
    return lw::TBTexte::transferFehler() + QStringLiteral("\r\n") + error;
}

// A client of the exchange with recorded messages, pointed at a server.
struct Client {
    lw::QtHttpClient http;
    RecordingMessages messages;
    lw::ExchangeClient client{http, messages};

    explicit Client(const QString& url, const lw::HttpLimits& limits = quick())
    {
        client.setServer(url);
        client.setLimits(limits);
    }
};

} // namespace lwtest
