// lwtauschboerse: a school's own exchange server for Lernwerk documents.
//
//   lwtauschboerse serve --data FOLDER [--listen ADDR:PORT] [--db URL] [--version V]
//                        [--max-upload MB] [--threads N] [--cert FILE --key FILE]
//   lwtauschboerse code add [--label TEXT] --data FOLDER [--db URL]
//   lwtauschboerse code list --data FOLDER [--db URL]
//   lwtauschboerse code revoke ID --data FOLDER [--db URL]
#include "serverhttp.h"
#include "serverstore.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include <csignal>
#include <cstdio>

namespace {

QString option(const QStringList& args, const QString& name, const QString& fallback = {})
{
    const qsizetype i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : fallback;
}

int usage()
{
    std::fputs("Aufruf:\n"
               "  lwtauschboerse serve --data ORDNER [--listen ADRESSE:PORT] [--db URL]\n"
               "                       [--version V] [--max-upload MB] [--threads N]\n"
               "                       [--cert DATEI --key DATEI]\n"
               "  lwtauschboerse code add [--label TEXT] --data ORDNER [--db URL]\n"
               "  lwtauschboerse code list --data ORDNER [--db URL]\n"
               "  lwtauschboerse code revoke ID --data ORDNER [--db URL]\n",
               stderr);
    return 2;
}

int waitForSignal()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    int signal = 0;
    sigwait(&set, &signal);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Uploads are checked by reading them as documents, which needs QtGui; no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The server threads must not take the signals the main thread waits for.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString data = option(args, QStringLiteral("--data"));
    if (args.isEmpty() || data.isEmpty())
        return usage();
    const QString db = option(args, QStringLiteral("--db"));
    QTextStream out(stdout);
    // A new installation starts with an empty folder that may not exist yet.
    if (!QDir().mkpath(data)) {
        std::fprintf(stderr, "Der Datenordner %s kann nicht angelegt werden.\n", qPrintable(data));
        return 1;
    }

    if (args.first() == u"code" && args.size() >= 2) {
        lwserver::ServerStore store(data, db);
        QString error;
        if (!store.open(&error)) {
            std::fprintf(stderr, "Index nicht verfügbar: %s\n", qPrintable(error));
            return 1;
        }
        if (args.at(1) == u"add") {
            const auto code = store.addCode(option(args, QStringLiteral("--label")));
            if (!code)
                return 1;
            out << *code << Qt::endl;
            return 0;
        }
        if (args.at(1) == u"list") {
            for (const QString& line : store.listCodes())
                out << line << Qt::endl;
            return 0;
        }
        if (args.at(1) == u"revoke" && args.size() >= 3) {
            bool ok = false;
            const int id = args.at(2).toInt(&ok);
            if (!ok || !store.revokeCode(id))
                return 1;
            out << "Zugangscode " << id << " gesperrt." << Qt::endl;
            return 0;
        }
        return usage();
    }
    if (args.first() != u"serve")
        return usage();

    lwserver::HttpServerOptions options;
    options.config.dataFolder = data;
    options.config.version = option(args, QStringLiteral("--version"), options.config.version);
    options.database = db;
    const QString listen = option(args, QStringLiteral("--listen"), QStringLiteral("127.0.0.1:8080"));
    const qsizetype colon = listen.lastIndexOf(u':');
    options.address = listen.left(colon).remove(u'[').remove(u']');
    options.port = colon >= 0 ? listen.mid(colon + 1).toInt() : 8080;
    options.maxUpload = option(args, QStringLiteral("--max-upload"), QStringLiteral("50")).toLongLong()
                        * 1024 * 1024;
    options.threads = option(args, QStringLiteral("--threads"), QStringLiteral("4")).toInt();
    options.certFile = option(args, QStringLiteral("--cert"));
    options.keyFile = option(args, QStringLiteral("--key"));
    lwserver::HttpServer server(options);
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    out << "Port " << server.port() << Qt::endl;
    waitForSignal();
    server.stop();
    return 0;
}
