#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace lwserver {

class ServerStore;

// The configuration every request sees.
struct ServerConfig {
    QString dataFolder;
    QString version = QStringLiteral("5.0"); // what "getversion" reports
};

// One request after the form was read: the text fields and the uploaded files, each
// already in a temporary file of the data folder.
struct ServerRequest {
    QHash<QString, QString> fields;
    QHash<QString, QString> files; // form name -> temporary file
};

// The answer: a body, or a file to send (downloads).
struct ServerReply {
    int status = 200;
    QByteArray body;
    QString file;
};

// The longest values the dialogs allow, in characters; longer ones are refused.
inline constexpr int kMaxTitel = 255;
inline constexpr int kMaxBeschreibung = 4096;
inline constexpr int kMaxName = 50;

// Answers one request of the exchange. Every change is checked against the rights of
// the access code that asks: owners change their own documents and categories only.
ServerReply HandleRequest(ServerStore& store, const ServerConfig& config,
                          const ServerRequest& request);

} // namespace lwserver
