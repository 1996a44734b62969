/*
 * Serves the exchange over HTTP with libmicrohttpd. HttpServer::start binds the listening socket
 * itself and hands it to a daemon whose thread pool calls onRequest for every request. Each
 * request gets a Connection that streams the POST body through a form parser; iterate writes file
 * parts to temporary files in the data folder's tmp subfolder, collects text fields, and refuses
 * the request once a limit is passed. When the body is complete the fields go to HandleRequest
 * with a per-thread ServerStore and the answer is queued. completed then deletes the Connection,
 * whose destructor removes any temporary files still listed.
 */
#include "serverhttp.h"

#include "serverstore.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <arpa/inet.h>
#include <fcntl.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace lwserver {

namespace {

// A text field of a form is never longer than this many bytes (a description of 4096
// characters fits); longer fields make the request fail.
constexpr qint64 kMaxFieldBytes = 64 * 1024;
// Counts distinct form names, text fields and the "-name" entries added for files alike; the 65th
// distinct name fails the request with 413.
constexpr int kMaxFields = 64;

} // namespace

struct HttpServer::Impl {
    HttpServerOptions options;
    MHD_Daemon* daemon = nullptr;
    int socket = -1;
    // dataFolder/tmp, set by start; iterate creates the uploaded file parts here.
    QString tmpFolder;
};

namespace {

// Per-request state, made on the first onRequest call for a POST and kept in the library's
// per-request pointer until completed deletes it.
struct Connection {
    HttpServer::Impl* server = nullptr;
    MHD_PostProcessor* parser = nullptr;
    ServerRequest request;
    // Text fields as raw bytes, appended chunk by chunk and turned into UTF-8 strings only when
    // the body is complete.
    QHash<QString, QByteArray> raw;
    // The file part being written and its form name; replacing the pointer for a new part closes
    // the previous file.
    std::unique_ptr<QFile> file;
    QString fileKey;
    QStringList tempFiles;
    // Body bytes received so far, still counted after a failure, so the limit also holds for
    // bodies sent without Content-Length.
    qint64 total = 0;
    int failure = 0; // an HTTP status once the request is refused

    // Runs from completed however the request ended, aborted connections included, so the parser
    // is freed and the temporary files removed in every case.
    ~Connection()
    {
        if (parser)
            MHD_destroy_post_processor(parser);
        dropTempFiles();
    }

    // Called before the answer is queued, so a client that has its answer never finds
    // leftovers of its upload (the handler has moved what it keeps by then).
    void dropTempFiles()
    {
        file.reset();
        for (const QString& f : std::as_const(tempFiles))
            QFile::remove(f);
        tempFiles.clear();
    }
};

// One store per server thread: a Qt SQL connection stays in the thread that opened it.
ServerStore* storeFor(HttpServer::Impl* server)
{
    // Each pool thread keeps its own store; it is replaced when a different HttpServer runs on the
    // same thread.
    thread_local std::unique_ptr<ServerStore> store;
    thread_local HttpServer::Impl* owner = nullptr;
    if (!store || owner != server) {
        store = std::make_unique<ServerStore>(server->options.config.dataFolder,
                                              server->options.database);
        owner = server;
        // The failed store is dropped, so the next request on this thread tries again; meanwhile
        // the caller answers 503.
        if (!store->open()) {
            store.reset();
            return nullptr;
        }
    }
    return store.get();
}

// The post processor calls this for each piece of a form part; a large part arrives in several
// calls with the same key, and a file part is recognised by its filename. Returning MHD_NO stops
// parsing, with the status to send left in failure.
MHD_Result iterate(void* cls, MHD_ValueKind, const char* key, const char* filename,
                   const char*, const char*, const char* data, uint64_t, size_t size)
{
    auto* c = static_cast<Connection*>(cls);
    const QString name = QString::fromUtf8(key);
    if (filename != nullptr) {
        if (!c->file || c->fileKey != name) {
            // A form name may carry one file and a request at most four; a repeated name, even
            // after other parts, gives 400.
            if (c->request.files.contains(name) || c->request.files.size() >= 4) {
                c->failure = 400;
                return MHD_NO;
            }
            // The stored name is a random UUID, so the client's filename never becomes part of a
            // path.
            const QString path = QDir(c->server->tmpFolder)
                                     .filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
            c->file = std::make_unique<QFile>(path);
            if (!c->file->open(QIODevice::WriteOnly)) {
                c->failure = 500;
                return MHD_NO;
            }
            c->tempFiles.append(path);
            c->fileKey = name;
            c->request.files.insert(name, path);
            // The client's filename becomes an ordinary text field "<name>-name", cut to 1024
            // bytes.
            c->raw.insert(name + QStringLiteral("-name"), QByteArray(filename).left(1024));
        }
        if (size > 0 && c->file->write(data, qint64(size)) != qint64(size)) {
            c->failure = 500;
            return MHD_NO;
        }
        return MHD_YES;
    }
    // operator[] inserts a new name before the checks, so raw.size() already counts it.
    QByteArray& value = c->raw[name];
    // Example: a field holding 65 000 bytes that gets a chunk of 600 would reach 65 600 > 65 536
    // and fails with 413.
    if (c->raw.size() > kMaxFields || value.size() + qint64(size) > kMaxFieldBytes) {
        c->failure = 413;
        return MHD_NO;
    }
    value.append(data, qsizetype(size));
    return MHD_YES;
}

// MHD_RESPMEM_MUST_COPY makes the library copy the body, so the QByteArray may go away once this
// returns.
MHD_Result respond(MHD_Connection* connection, int status, const QByteArray& body)
{
    MHD_Response* response = MHD_create_response_from_buffer(
        size_t(body.size()), const_cast<char*>(body.constData()), MHD_RESPMEM_MUST_COPY);
    MHD_add_response_header(response, "Content-Type",
                            "text/plain; charset=utf-8");
    const MHD_Result r = MHD_queue_response(connection, unsigned(status), response);
    MHD_destroy_response(response);
    return r;
}

// The size comes from fstat, and libmicrohttpd reads the descriptor while sending and closes it
// with the response; a file that cannot be opened gives 404.
MHD_Result sendFile(MHD_Connection* connection, const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0) {
        if (fd >= 0)
            ::close(fd);
        return respond(connection, 404, {});
    }
    MHD_Response* response = MHD_create_response_from_fd(uint64_t(st.st_size), fd);
    MHD_add_response_header(response, "Content-Type", "application/octet-stream");
    const MHD_Result r = MHD_queue_response(connection, MHD_HTTP_OK, response);
    MHD_destroy_response(response);
    return r;
}

// Called several times per request: first with *state null and no body, then once per body chunk,
// and last with *uploadSize zero.
MHD_Result onRequest(void* cls, MHD_Connection* connection, const char*, const char* method,
                  const char*, const char* uploadData, size_t* uploadSize, void** state)
{
    auto* server = static_cast<HttpServer::Impl*>(cls);
    auto* c = static_cast<Connection*>(*state);
    if (c == nullptr) {
        if (std::strcmp(method, MHD_HTTP_METHOD_POST) != 0)
            return respond(connection, 405, {});
        // A body larger than the limit is refused before a byte of it is read.
        if (const char* length =
                MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Content-Length")) {
            bool ok = false;
            // A Content-Length that is not a number is refused too; without the header the request
            // passes here and total limits it below.
            const qint64 n = QByteArray(length).trimmed().toLongLong(&ok);
            if (!ok || n > server->options.maxUpload)
                return respond(connection, 413, {});
        }
        c = new Connection;
        c->server = server;
        // A body type the parser cannot handle yields nullptr; the 415 is sent once the body has
        // been read.
        c->parser = MHD_create_post_processor(connection, 64 * 1024, iterate, c);
        *state = c;
        if (c->parser == nullptr)
            c->failure = 415;
        return MHD_YES;
    }
    if (*uploadSize > 0) {
        c->total += qint64(*uploadSize);
        if (c->total > server->options.maxUpload)
            c->failure = 413;
        // The second failure check keeps a more precise status that iterate set (413, 500 or 400)
        // rather than the generic 400; after any failure chunks are consumed unparsed so the
        // status can still be sent.
        if (c->failure == 0 && MHD_post_process(c->parser, uploadData, *uploadSize) != MHD_YES
            && c->failure == 0)
            c->failure = 400;
        *uploadSize = 0;
        return MHD_YES;
    }
    if (c->failure != 0) {
        c->dropTempFiles();
        return respond(connection, c->failure, {});
    }
    // Closes the last file part so its data is on disk before the handler reads it.
    if (c->file)
        c->file->close();
    for (auto it = c->raw.cbegin(); it != c->raw.cend(); ++it)
        c->request.fields.insert(it.key(), QString::fromUtf8(it.value()));
    ServerStore* store = storeFor(server);
    if (store == nullptr) {
        c->dropTempFiles();
        return respond(connection, 503, {});
    }
    const ServerReply reply = HandleRequest(*store, server->options.config, c->request);
    // Temporary files go before the answer is queued, so a reply file must not be one of them.
    c->dropTempFiles();
    if (!reply.file.isEmpty())
        return sendFile(connection, reply.file);
    return respond(connection, reply.status, reply.body);
}

// The completion callback runs once per request however it ended; *state stays null for requests
// refused before a Connection was made.
void completed(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode)
{
    delete static_cast<Connection*>(*state);
    *state = nullptr;
}

// Uses the first resolved address on which both bind and listen succeed and writes the port
// actually bound to *chosen; returns the descriptor, or -1 with a message in *error.
int listenOn(const QString& address, int port, int* chosen, QString* error)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const QByteArray host = address.toUtf8();
    const QByteArray service = QByteArray::number(port);
    // An empty address passes nullptr, which with AI_PASSIVE means the wildcard addresses.
    if (getaddrinfo(host.isEmpty() ? nullptr : host.constData(), service.constData(), &hints,
                    &found) != 0) {
        *error = QStringLiteral("Unbekannte Adresse: ") + address;
        return -1;
    }
    int fd = -1;
    for (addrinfo* a = found; a != nullptr && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0)
            continue;
        const int on = 1;
        // SO_REUSEADDR lets a restarted server bind the port again while old connections are still
        // in TIME_WAIT.
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, 512) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd < 0) {
        *error = QStringLiteral("Die Adresse %1:%2 ist nicht verfügbar.").arg(address).arg(port);
        return -1;
    }
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    // Reads back the port, which matters when port is 0 and the system chose one.
    getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
    *chosen = ntohs(bound.ss_family == AF_INET6
                        ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                        : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    return fd;
}

} // namespace

HttpServer::HttpServer(HttpServerOptions options)
    : d(std::make_unique<Impl>())
{
    d->options = std::move(options);
}

HttpServer::~HttpServer()
{
    stop();
}

bool HttpServer::start(QString* error)
{
    d->tmpFolder = QDir(d->options.config.dataFolder).filePath(QStringLiteral("tmp"));
    if (!QDir().mkpath(d->tmpFolder)) {
        *error = QStringLiteral("Der Datenordner kann nicht beschrieben werden.");
        return false;
    }
    // The index must open before the first request asks for it.
    ServerStore check(d->options.config.dataFolder, d->options.database);
    if (!check.open(error))
        return false;
    d->socket = listenOn(d->options.address, d->options.port, &m_port, error);
    if (d->socket < 0)
        return false;
    // Static so the buffers outlive this function; the appended '\0' ends each one as the C string
    // the option takes.
    static QByteArray cert, key;
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL;
    const bool tls = !d->options.certFile.isEmpty() && !d->options.keyFile.isEmpty();
    if (tls) {
        QFile c(d->options.certFile), k(d->options.keyFile);
        if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("Zertifikat oder Schlüssel können nicht gelesen werden.");
            return false;
        }
        cert = c.readAll() + '\0';
        key = k.readAll() + '\0';
        flags |= MHD_USE_TLS;
    }
    // Without TLS the conditional puts MHD_OPTION_END there, so the certificate and key arguments
    // after it are never read. Limits: a pool of at least one thread, 512 connections, 256 per
    // client address, a 30-second timeout and 128 KiB of memory per connection.
    d->daemon = MHD_start_daemon(
        flags, 0, nullptr, nullptr, &onRequest, d.get(), MHD_OPTION_LISTEN_SOCKET, d->socket,
        MHD_OPTION_THREAD_POOL_SIZE, unsigned(std::max(1, d->options.threads)),
        MHD_OPTION_CONNECTION_LIMIT, 512u, MHD_OPTION_PER_IP_CONNECTION_LIMIT, 256u,
        MHD_OPTION_CONNECTION_TIMEOUT, 30u, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
        size_t(128 * 1024), MHD_OPTION_NOTIFY_COMPLETED, &completed, nullptr,
        tls ? MHD_OPTION_HTTPS_MEM_CERT : MHD_OPTION_END, cert.constData(),
        MHD_OPTION_HTTPS_MEM_KEY, key.constData(), MHD_OPTION_END);
    if (d->daemon == nullptr) {
        *error = QStringLiteral("Der HTTP-Server konnte nicht gestartet werden.");
        return false;
    }
    return true;
}

// Stops the daemon before closing its socket; both fields are reset, so a second call, as from the
// destructor, does nothing more.
void HttpServer::stop()
{
    if (d->daemon) {
        MHD_stop_daemon(d->daemon);
        d->daemon = nullptr;
    }
    if (d->socket >= 0) {
        ::close(d->socket);
        d->socket = -1;
    }
}

} // namespace lwserver
