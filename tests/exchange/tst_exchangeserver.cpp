// The exchange server as a school runs it, driven by the program's own client: access
// codes, rights worked out and enforced on the server, uploads checked and named by the
// server, limits, and the same on a PostgreSQL index.
#include "exchange/exchangeclient.h"
#include "exchange/exchangetexts.h"
#include "exchange/updatecheck.h"
#include "platform/httptexts.h"
#include "platform/qthttpclient.h"
#include "support/recordingmessages.h"
#include "serverprocess.h"

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace lw;

namespace {

// Path to the server program, fixed at build time; initTestCase fails at once if it does not
// exist.
const QString kServer = QStringLiteral(LWTEST_SERVER_PROGRAM);
const QString kSeedDocument = QStringLiteral(LWTEST_SEEDS "/doktyp0-free.lwd");
// Fixed PostgreSQL binary folder; without initdb there the cluster never starts and the PostgreSQL
// row of wholeRoad is skipped.
const QString kPgBin = QStringLiteral("/usr/lib/postgresql/15/bin");

// A PostgreSQL cluster in a temporary folder, on a Unix socket only, run by the
// "postgres" user (the server refuses to run as root).
class PostgresCluster {
public:
    // Each step must succeed before the next: find initdb, hand the folder to postgres, create the
    // cluster, start it; any non-zero exit returns early and leaves m_running false.
    PostgresCluster()
    {
        if (!QFileInfo::exists(kPgBin + QStringLiteral("/initdb")))
            return;
        m_dir.setAutoRemove(true);
        const QString data = m_dir.path() + QStringLiteral("/data");
        // initdb and pg_ctl run as postgres through run(), so that user must own the folder they
        // write the data directory and log into.
        QProcess::execute(QStringLiteral("chown"), {QStringLiteral("postgres"), m_dir.path()});
        // Owner rwx plus read and execute for others, so processes not running as postgres can
        // still enter the folder to reach the socket placed there.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                | QFile::ExeOther | QFile::ReadOther);
        if (run({kPgBin + QStringLiteral("/initdb"), QStringLiteral("-D"), data,
                 QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("--auth=trust")})
            != 0)
            return;
        // An empty listen_addresses turns TCP off, -k puts the Unix socket into the temporary
        // folder, and -w waits until the server accepts connections before pg_ctl returns.
        if (run({kPgBin + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), data,
                 QStringLiteral("-o"),
                 QStringLiteral("-c listen_addresses='' -k ") + m_dir.path(), QStringLiteral("-w"),
                 QStringLiteral("-l"), m_dir.path() + QStringLiteral("/log"), QStringLiteral("start")})
            != 0)
            return;
        m_running = true;
    }
    // Stops the cluster only if the constructor got it running; fast mode with -w waits for the
    // shutdown to finish.
    ~PostgresCluster()
    {
        if (m_running)
            run({kPgBin + QStringLiteral("/pg_ctl"), QStringLiteral("-D"),
                 m_dir.path() + QStringLiteral("/data"), QStringLiteral("-m"), QStringLiteral("fast"),
                 QStringLiteral("-w"), QStringLiteral("stop")});
        // Files created as postgres are handed back to root; this runs in the destructor body,
        // before m_dir is destroyed and removes the folder.
        QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("root"), m_dir.path()});
    }
    bool running() const { return m_running; }
    // A libpq URI with an empty host part; the host query parameter names the socket folder, so
    // the connection never uses TCP.
    QString url() const
    {
        return QStringLiteral("postgresql://postgres@/postgres?host=") + m_dir.path();
    }

private:
    // Prefixes the command with runuser -u postgres --; the result is QProcess::execute's exit
    // code, and a process that fails to start or crashes also gives a non-zero value, which the
    // constructor treats as failure.
    static int run(const QStringList& command)
    {
        return QProcess::execute(QStringLiteral("runuser"),
                                 QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                             QStringLiteral("--")}
                                     + command);
    }
    QTemporaryDir m_dir;
    bool m_running = false;
};

// One client with its own HTTP connection and message recorder; http and messages are declared
// before client, so both exist before client is built with references to them.
struct Session {
    QtHttpClient http;
    lwtest::RecordingMessages messages;
    ExchangeClient client{http, messages};
    Session(const QString& url, const QString& code, const QString& kennwort = {})
    {
        client.setServer(url);
        // Every session uses the same fixed first field; wholeRoad opens two sessions with the
        // same code, one with an empty kennwort and one with its own, and the server treats them
        // as different owners.
        client.setZugang({QStringLiteral("LW5-1"), code, kennwort});
    }
};

// Linear search that returns the index into nodes(), not the server id, taking the first match, or
// -1 if no node has the name.
int nodeNamed(const CategoryTree& tree, const QString& name)
{
    for (std::size_t i = 0; i < tree.nodes().size(); ++i)
        if (tree.nodes()[i].name == name)
            return int(i);
    return -1;
}

// Fixed metadata for uploads; klassen "5,7" and schularten "4" are what wholeRoad's list filters
// match (7 and 4) or miss (class 6).
TBDokAngaben angaben(const QString& titel, int kategorie)
{
    TBDokAngaben a;
    a.titel = titel;
    a.autor = QStringLiteral("Frau M.");
    a.klassen = QStringLiteral("5,7");
    a.schularten = QStringLiteral("4");
    a.beschreibung = QStringLiteral("Brüche üben");
    a.kategorie = kategorie;
    return a;
}

// A 40x30 image encoded as PNG in memory; wholeRoad checks that the preview comes back from the
// server at exactly this size.
QByteArray smallPng()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

class TestExchangeServer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void wholeRoad_data();
    void wholeRoad();
    void wrongCode();
    void uploadsThatAreNoDocuments();
    void oversizeUploadIsRefusedEarly();
    void version();

private:
    QString m_code;
};

void TestExchangeServer::initTestCase()
{
    QVERIFY2(QFileInfo::exists(kServer), qPrintable(kServer));
    QVERIFY(QFileInfo::exists(kSeedDocument));
}

// Runs wholeRoad twice: once with the server's default index in the data folder, once with a
// PostgreSQL index passed through --db.
void TestExchangeServer::wholeRoad_data()
{
    QTest::addColumn<bool>("postgres");
    QTest::newRow("SQLite") << false;
    QTest::newRow("PostgreSQL") << true;
}

void TestExchangeServer::wholeRoad()
{
    QFETCH(bool, postgres);
    // Declared first so it is destroyed last, after the server process at the end of the scope,
    // and the cluster is never stopped under a running server.
    std::unique_ptr<PostgresCluster> pg;
    QTemporaryDir data;
    QStringList db;
    if (postgres) {
        pg = std::make_unique<PostgresCluster>();
        if (!pg->running())
            QSKIP("no PostgreSQL could be started here");
        db = {QStringLiteral("--db"), pg->url()};
    }
    // The db arguments go on every command, so the code is created in the same index the server
    // later reads.
    const QString code = lwtest::runServerCommand(
        kServer, QStringList{QStringLiteral("code"), QStringLiteral("add"), QStringLiteral("--data"),
                             data.path()} + db);
    QVERIFY(!code.isEmpty());
    QVERIFY(lwtest::runServerCommand(kServer, QStringList{QStringLiteral("code"), QStringLiteral("list"),
                                                          QStringLiteral("--data"), data.path()} + db)
                .contains(QStringLiteral("gültig")));
    // Port 0 lets the system pick a free port; the sessions reach the server through server.url().
    lwtest::ServerProcess server(kServer, QStringList{QStringLiteral("serve"), QStringLiteral("--data"),
                                                      data.path(), QStringLiteral("--listen"),
                                                      QStringLiteral("127.0.0.1:0")} + db);
    QVERIFY2(server.started(), qPrintable(server.errors()));

    Session owner(server.url(), code);
    Session other(server.url(), code, QStringLiteral("mein eigenes"));
    QVERIFY(owner.client.benutzerAnlegen(QStringLiteral("Frau M."), QStringLiteral("m@schule.example")));
    QVERIFY(owner.client.kategorieAnlegen(QStringLiteral("Mathematik"), -1));
    auto tree = owner.client.kategorien();
    QVERIFY(tree.has_value());
    // nodeNamed gives a position in the tree; the category id the server expects is read from that
    // node.
    const int mathe = tree->nodes()[std::size_t(nodeNamed(*tree, QStringLiteral("Mathematik")))].id;
    QVERIFY(owner.client.kategorieAnlegen(QStringLiteral("Brüche"), mathe));
    // The second owner may add a category under the first owner's Mathematik; later checks show
    // how that and a foreign document change rights.
    QVERIFY(other.client.kategorieAnlegen(QStringLiteral("Fremd"), mathe));
    tree = owner.client.kategorien();
    const int brueche = tree->nodes()[std::size_t(nodeNamed(*tree, QStringLiteral("Brüche")))].id;

    // The upload: a title like an SQL statement and a file name that climbs folders.
    const QString sqlTitle = QStringLiteral("x'); DROP TABLE documents;-- \"Brüche\"");
    QTemporaryDir local;
    // A file name starting with ".."; the server must not use it, as the check on the stored name
    // shows.
    const QString climbing = local.path() + QStringLiteral("/..x.lwd");
    QVERIFY(QFile::copy(kSeedDocument, climbing));
    QVERIFY(owner.client.hochladen(angaben(sqlTitle, brueche), climbing, smallPng()));
    QVERIFY(owner.messages.entries.isEmpty());

    // kategliste for Mathematik covers the document filed under its child Brüche; class 7 and
    // school type 4 both occur in the metadata.
    const auto liste = owner.client.dokListe(tree->kategliste(nodeNamed(*tree, QStringLiteral("Mathematik"))), 7, 4);
    QVERIFY(liste.has_value());
    QCOMPARE(liste->size(), 1);
    QCOMPARE(liste->first().titel, sqlTitle);
    QCOMPARE(liste->first().rechte, 3);
    // Class 6 is not in "5,7", so the same category gives an empty list.
    QCOMPARE(owner.client.dokListe(QString::number(brueche), 6, 0)->size(), 0); // other class
    const int id = liste->first().id;

    // The server named the file itself, inside its folder.
    const QStringList stored = QDir(data.path() + QStringLiteral("/dokumente")).entryList(QDir::Files);
    QCOMPARE(stored.size(), 1);
    // 36 characters of hex digits and hyphens plus ".lwd": the stored name is one the server made,
    // not the uploaded one.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f-]{36}\\.lwd$")).match(stored.first()).hasMatch());

    const auto info = owner.client.dokInfo(id);
    QVERIFY(info.has_value());
    QCOMPARE(info->titel, sqlTitle);
    QCOMPARE(info->groesse, QFileInfo(kSeedDocument).size());
    QCOMPARE(TBDokDetails::ids(info->klassen), QList<int>({5, 7}));
    QCOMPARE(owner.client.vorschaubild(id).size(), QSize(40, 30));

    QTemporaryDir downloads;
    // The file is saved under the name the server reports in dateiname, and its bytes must equal
    // the seed document.
    const auto path = owner.client.herunterladen(id, downloads.path(), info->dateiname);
    QVERIFY(path.has_value());
    QFile a(*path), b(kSeedDocument);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), b.readAll());

    // Another owner sees the document as foreign and cannot change it or its category.
    QCOMPARE(other.client.dokListe(QString::number(brueche), 0, 0)->first().rechte, 0);
    QVERIFY(!other.client.loeschen(id));
    QVERIFY(!other.client.infoUpdate([&] { auto x = angaben(QStringLiteral("Mein!"), brueche); x.id = id; return x; }()));
    QVERIFY(!other.client.kategorieUmbenennen(brueche, QStringLiteral("Meins")));
    // Each refused call records its own error text, in call order.
    QCOMPARE(other.messages.errors(),
             QStringList({TBTexte::fehlerLoeschen(), TBTexte::fehlerInfoUpdate(),
                          TBTexte::fehlerKategUmbenennen()}));
    // Mathematik holds a foreign category; its owner may no longer edit it.
    auto seen = owner.client.kategorien();
    // A foreign child category alone leaves Mathematik at 3; only after the other owner uploads a
    // document directly into it does it drop to 1, and then both the edits below are refused.
    QCOMPARE(seen->nodes()[std::size_t(nodeNamed(*seen, QStringLiteral("Mathematik")))].rechte, 3);
    QCOMPARE(seen->nodes()[std::size_t(nodeNamed(*seen, QStringLiteral("Fremd")))].rechte, 0);
    QVERIFY(other.client.hochladen(angaben(QStringLiteral("Fremdes"), mathe), climbing, {}));
    seen = owner.client.kategorien();
    QCOMPARE(seen->nodes()[std::size_t(nodeNamed(*seen, QStringLiteral("Mathematik")))].rechte, 1);
    QVERIFY(!owner.client.eigeneKategorie(mathe, QString()));
    QVERIFY(!owner.client.kategorieUmbenennen(mathe, QStringLiteral("Mathe")));

    // Cycles and non-empty deletions are refused by the server too.
    owner.messages.clear();
    QVERIFY(owner.client.kategorieAnlegen(QStringLiteral("Unter"), brueche));
    seen = owner.client.kategorien();
    const int unter = seen->nodes()[std::size_t(nodeNamed(*seen, QStringLiteral("Unter")))].id;
    // Unter is a child of Brüche, so this move would make a cycle; moving Brüche under itself is
    // refused too.
    QVERIFY(!owner.client.kategorieVerschieben(brueche, unter));
    QVERIFY(!owner.client.kategorieVerschieben(brueche, brueche));
    // Refused because Brüche is not empty: it still holds Unter and the document.
    QVERIFY(!owner.client.kategorieLoeschen(brueche));
    QVERIFY(owner.client.kategorieUmbenennen(brueche, QStringLiteral("Bruchrechnung")));
    // -1 moves Unter to the top level; then the document can be moved there and Unter emptied and
    // deleted.
    QVERIFY(owner.client.kategorieVerschieben(unter, -1));

    // Editing and deleting the own document.
    TBDokAngaben neu = angaben(QStringLiteral("Neuer Titel"), unter);
    neu.id = id;
    QVERIFY(owner.client.infoUpdate(neu));
    QCOMPARE(owner.client.dokInfo(id)->kategorie, unter);
    QVERIFY(owner.client.loeschen(id));
    QVERIFY(!owner.client.dokInfo(id).has_value());
    QVERIFY(owner.client.kategorieLoeschen(unter));
    // The one file left is the other owner's "Fremdes" upload; deleting the own document removed
    // its stored file.
    QCOMPARE(QDir(data.path() + QStringLiteral("/dokumente")).entryList(QDir::Files).size(), 1);
}

void TestExchangeServer::wrongCode()
{
    QTemporaryDir data;
    QVERIFY(!lwtest::runServerCommand(kServer, {QStringLiteral("code"), QStringLiteral("add"),
                                                QStringLiteral("--data"), data.path()})
                 .isEmpty());
    const QString revoked = lwtest::runServerCommand(
        kServer, {QStringLiteral("code"), QStringLiteral("add"), QStringLiteral("--data"), data.path()});
    // Revokes the second code by its number, the one kept in revoked; the first stays valid but is
    // never used below.
    QVERIFY(lwtest::runServerCommand(kServer, {QStringLiteral("code"), QStringLiteral("revoke"),
                                               QStringLiteral("2"), QStringLiteral("--data"), data.path()})
                .contains(QStringLiteral("gesperrt")));
    lwtest::ServerProcess server(kServer, {QStringLiteral("serve"), QStringLiteral("--data"), data.path(),
                                           QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")});
    QVERIFY(server.started());
    // A wrong, an empty and a revoked code are each refused on the first request, and only the
    // category error is recorded.
    for (const QString& code : {QStringLiteral("FALSCH"), QString(), revoked}) {
        Session s(server.url(), code);
        QVERIFY(!s.client.kategorien().has_value());
        QCOMPARE(s.messages.errors(), QStringList({TBTexte::fehlerKategorien()}));
    }
}

void TestExchangeServer::uploadsThatAreNoDocuments()
{
    QTemporaryDir data;
    const QString code = lwtest::runServerCommand(
        kServer, {QStringLiteral("code"), QStringLiteral("add"), QStringLiteral("--data"), data.path()});
    lwtest::ServerProcess server(kServer, {QStringLiteral("serve"), QStringLiteral("--data"), data.path(),
                                           QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")});
    QVERIFY(server.started());
    Session s(server.url(), code);
    QVERIFY(s.client.kategorieAnlegen(QStringLiteral("A"), -1));
    const int kateg = s.client.kategorien()->nodes().front().id;
    QTemporaryDir local;
    const QString text = local.path() + QStringLiteral("/brief.lwd");
    QFile f(text);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Lieber Herr M., anbei die Unterlagen.");
    f.close();
    // A plain text file with the .lwd extension is refused; afterwards neither the document folder
    // nor the server's tmp folder keeps a file.
    QVERIFY(!s.client.hochladen(angaben(QStringLiteral("Brief"), kateg), text, {}));
    QCOMPARE(s.messages.errors(), QStringList({TBTexte::fehlerHochladen()}));
    QVERIFY(QDir(data.path() + QStringLiteral("/dokumente")).entryList(QDir::Files).isEmpty());
    QVERIFY(QDir(data.path() + QStringLiteral("/tmp")).entryList(QDir::Files).isEmpty());
}

void TestExchangeServer::oversizeUploadIsRefusedEarly()
{
    QTemporaryDir data;
    const QString code = lwtest::runServerCommand(
        kServer, {QStringLiteral("code"), QStringLiteral("add"), QStringLiteral("--data"), data.path()});
    // The server is started with an upload limit of 1, while the file written below has 60 blocks
    // of 1 MiB.
    lwtest::ServerProcess server(kServer, {QStringLiteral("serve"), QStringLiteral("--data"), data.path(),
                                           QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                                           QStringLiteral("--max-upload"), QStringLiteral("1")});
    QVERIFY(server.started());
    Session s(server.url(), code);
    QTemporaryDir local;
    const QString big = local.path() + QStringLiteral("/gross.lwd");
    QFile f(big);
    QVERIFY(f.open(QIODevice::WriteOnly));
    const QByteArray block(1024 * 1024, 'x');
    for (int i = 0; i < 60; ++i)
        f.write(block);
    f.close();
    QVERIFY(!s.client.hochladen(angaben(QStringLiteral("Groß"), 1), big, {}));
    // The server answers 413 at once and closes; depending on how far the client got
    // with sending, it reads the answer or finds the connection closed.
    const QStringList possible{
        TBTexte::transferFehler() + QStringLiteral("\r\n") + HttpTexte::netzHttpStatus(413),
        TBTexte::transferFehler() + QStringLiteral("\r\n") + HttpTexte::netzUnterbrochen()};
    // errors().value(0) yields an empty string if nothing was recorded, which then fails the check
    // and is printed.
    QVERIFY2(possible.contains(s.messages.errors().value(0)), qPrintable(s.messages.errors().value(0)));
    const qint64 peak = server.peakMemoryKb();
    qInfo("server peak memory after a refused 60 MB upload: %lld kB", peak);
    // 100 * 1024 kB is 100 MiB; peak > 0 also checks that a peak value could be read at all.
    QVERIFY(peak > 0 && peak < 100 * 1024);
    QVERIFY(QDir(data.path() + QStringLiteral("/tmp")).entryList(QDir::Files).isEmpty());
}

void TestExchangeServer::version()
{
    QTemporaryDir data;
    // The version the server reports is set on its command line.
    lwtest::ServerProcess server(kServer, {QStringLiteral("serve"), QStringLiteral("--data"), data.path(),
                                           QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                                           QStringLiteral("--version"), QStringLiteral("5.2")});
    QVERIFY(server.started());
    QtHttpClient http;
    const auto v = NeuesteVersion(http, server.url(), QStringLiteral("LW5-1"));
    QCOMPARE(v, QStringLiteral("5.2"));
    // Requires the client's own version to be older than the 5.2 the server reports.
    QVERIFY(IstNeuereVersion(*v, ExchangeClient::version()));
}

QTEST_GUILESS_MAIN(TestExchangeServer)
#include "tst_exchangeserver.moc"
