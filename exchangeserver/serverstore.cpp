/*
 * Keeps the exchange's index of access codes, users, categories and documents in SQLite or
 * PostgreSQL, chosen by the database string. open must succeed before any other method: it
 * registers a uniquely named Qt connection, configures it and creates the four tables if missing.
 * Access codes are stored only as salt and SHA-256 hash, and ownerOf turns a presented code, with
 * an optional password, into the owner key stored with categories and documents. The other methods
 * each run one or two statements and report failure as nullopt, false or an empty result.
 */
#include "serverstore.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>

namespace lwserver {

namespace {

// Gives every ServerStore its own connection name; Qt keys connections by name across the whole
// process, and stores are made on several threads at once.
std::atomic<int> g_connections{0};

// Hex of SHA-256 over the salt bytes followed by the UTF-8 secret, always 64 lowercase characters.
QString hashed(const QByteArray& salt, const QString& secret)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray(salt + secret.toUtf8()), QCryptographicHash::Sha256).toHex());
}

// Draws from the system generator, which uses the operating system's random source; each byte is 0
// to 255.
QByteArray randomBytes(int n)
{
    QByteArray bytes(n, '\0');
    for (char& c : bytes)
        c = char(QRandomGenerator::system()->bounded(256));
    return bytes;
}

// The 32 symbols give 5 bits each, 80 bits for 16 of them, written in four groups with a dash
// before positions 4, 8 and 12, e.g. ABCD-EFGH-JKLM-NPQR, 19 characters in all.
QString newCode()
{
    // 16 letters and digits without the ones people mix up.
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString code;
    for (int i = 0; i < 16; ++i) {
        if (i > 0 && i % 4 == 0)
            code += u'-';
        // bounded(32) yields 0 to 31, so the array's closing NUL is never picked.
        code += QChar::fromLatin1(alphabet[QRandomGenerator::system()->bounded(32)]);
    }
    return code;
}

// Reads columns by position, so their order must match kDokColumns; the preview is not among them
// and is read only by vorschau.
Dokument dokumentFrom(const QSqlQuery& q)
{
    Dokument d;
    d.id = q.value(0).toInt();
    d.kateg = q.value(1).toInt();
    d.titel = q.value(2).toString();
    d.autor = q.value(3).toString();
    d.beschreibung = q.value(4).toString();
    d.klassen = q.value(5).toString();
    d.schularten = q.value(6).toString();
    d.dateiname = q.value(7).toString();
    d.groesse = q.value(8).toLongLong();
    d.datum = q.value(9).toString();
    d.owner = q.value(10).toString();
    d.datei = q.value(11).toString();
    return d;
}

const QString kDokColumns = QStringLiteral(
    "id, kateg, titel, autor, beschreibung, klassen, schularten, dateiname, groesse, datum, "
    "owner, datei");

} // namespace

ServerStore::ServerStore(const QString& dataFolder, const QString& database)
    : m_folder(dataFolder)
    , m_database(database)
    , m_connection(QStringLiteral("lwtb-%1").arg(g_connections.fetch_add(1)))
{}

// The handle is reset before removeDatabase, because Qt removes a connection cleanly only when no
// QSqlDatabase still refers to it.
ServerStore::~ServerStore()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

bool ServerStore::exec(const QString& sql)
{
    QSqlQuery q(m_db);
    return q.exec(sql);
}

bool ServerStore::open(QString* error)
{
    if (m_database.startsWith(QStringLiteral("postgresql:"))) {
        m_postgres = true;
        const QUrl url(m_database);
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
        const QUrlQuery query(url);
        m_db.setHostName(query.hasQueryItem(QStringLiteral("host"))
                             ? query.queryItemValue(QStringLiteral("host"))
                             : url.host());
        // QUrl::port() is -1 when the URL has no port, which leaves the driver's default.
        if (url.port() > 0)
            m_db.setPort(url.port());
        m_db.setUserName(url.userName());
        m_db.setPassword(url.password());
        // Drops the leading '/' of the path to get the database name.
        m_db.setDatabaseName(url.path().mid(1));
    } else {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        m_db.setDatabaseName(m_database.isEmpty() ? QDir(m_folder).filePath(QStringLiteral("index.sqlite"))
                                                  : m_database);
        // Stores on other threads write the same file; when it is locked a statement waits up to
        // 10 s instead of failing at once.
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    }
    if (!m_db.open()) {
        if (error)
            *error = m_db.lastError().text();
        return false;
    }
    const QString serial = m_postgres ? QStringLiteral("SERIAL PRIMARY KEY")
                                      : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    const QString blob = m_postgres ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
    if (!m_postgres)
        exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // The && chain stops at the first table that cannot be made, and lastError then belongs to
    // that statement. Only the key column type and the preview column type differ between the two
    // databases.
    const bool ok =
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS codes (id %1, salt TEXT NOT NULL, "
                            "hash TEXT NOT NULL, label TEXT, created TEXT, revoked INTEGER "
                            "NOT NULL DEFAULT 0)").arg(serial))
        && exec(QStringLiteral("CREATE TABLE IF NOT EXISTS users (benutzer TEXT PRIMARY KEY, "
                               "owner TEXT, name TEXT, email TEXT)"))
        && exec(QStringLiteral("CREATE TABLE IF NOT EXISTS categories (id %1, name TEXT NOT NULL, "
                               "parent INTEGER NOT NULL, owner TEXT NOT NULL)").arg(serial))
        && exec(QStringLiteral("CREATE TABLE IF NOT EXISTS documents (id %1, kateg INTEGER NOT "
                               "NULL, titel TEXT, autor TEXT, beschreibung TEXT, klassen TEXT, "
                               "schularten TEXT, dateiname TEXT, groesse BIGINT, datum TEXT, "
                               "owner TEXT NOT NULL, datei TEXT NOT NULL, vorschau %2)")
                 .arg(serial, blob));
    if (!ok && error)
        *error = m_db.lastError().text();
    return ok;
}

// The salt is 16 random bytes as 32 hex characters, and that hex text, not the raw bytes, is both
// stored and hashed with the code. The plain code leaves only through the return value; the row
// keeps salt, hash, label and UTC creation time.
std::optional<QString> ServerStore::addCode(const QString& label)
{
    const QString code = newCode();
    const QByteArray salt = randomBytes(16).toHex();
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO codes (salt, hash, label, created) VALUES (?, ?, ?, ?)"));
    q.addBindValue(QString::fromLatin1(salt));
    q.addBindValue(hashed(salt, code));
    q.addBindValue(label);
    q.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    if (!q.exec())
        return std::nullopt;
    return code;
}

// One tab-separated line per code in id order: id, created, gültig or gesperrt, label. The int
// fills %1, then one multi-argument arg fills %2 to %4, so a label containing %-sequences is not
// expanded again.
QStringList ServerStore::listCodes()
{
    QStringList lines;
    QSqlQuery q(m_db);
    q.exec(QStringLiteral("SELECT id, label, created, revoked FROM codes ORDER BY id"));
    while (q.next())
        lines.append(QStringLiteral("%1\t%2\t%3\t%4")
                         .arg(q.value(0).toInt())
                         .arg(q.value(2).toString(),
                              q.value(3).toInt() ? QStringLiteral("gesperrt")
                                                 : QStringLiteral("gültig"),
                              q.value(1).toString()));
    return lines;
}

// True only if exactly one row matched; an unknown id gives false.
bool ServerStore::revokeCode(int id)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE codes SET revoked = 1 WHERE id = ?"));
    q.addBindValue(id);
    return q.exec() && q.numRowsAffected() == 1;
}

// Splits at the first '#': the code before it is trimmed, the password after it is used as it is.
// An empty code or one over 64 characters is refused before any query.
std::optional<QString> ServerStore::ownerOf(const QString& zugangscode)
{
    const qsizetype hash = zugangscode.indexOf(u'#');
    const QString code = (hash < 0 ? zugangscode : zugangscode.left(hash)).trimmed();
    const QString kennwort = hash < 0 ? QString() : zugangscode.mid(hash + 1);
    if (code.isEmpty() || code.size() > 64)
        return std::nullopt;
    QSqlQuery q(m_db);
    // Each code has its own salt, so no lookup by hash is possible: every non-revoked row is
    // hashed and compared until one matches, at a cost that grows with the number of codes.
    q.exec(QStringLiteral("SELECT id, salt, hash FROM codes WHERE revoked = 0"));
    while (q.next()) {
        const QByteArray salt = q.value(1).toString().toLatin1();
        if (hashed(salt, code) != q.value(2).toString())
            continue;
        const QString id = q.value(0).toString();
        // The owner: the code, and with a password the password too, never in the clear.
        return kennwort.isEmpty() ? id : id + u':' + hashed(salt + id.toLatin1(), kennwort);
    }
    return std::nullopt;
}

// Replaces any earlier row for benutzer by deleting and then inserting; the result is the
// insert's, and the delete's is not checked.
bool ServerStore::saveUser(const QString& benutzer, const QString& owner, const QString& name,
                           const QString& email)
{
    QSqlQuery del(m_db);
    del.prepare(QStringLiteral("DELETE FROM users WHERE benutzer = ?"));
    del.addBindValue(benutzer);
    del.exec();
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO users (benutzer, owner, name, email) VALUES (?, ?, ?, ?)"));
    q.addBindValue(benutzer);
    q.addBindValue(owner);
    q.addBindValue(name);
    q.addBindValue(email);
    return q.exec();
}

// Ordered by name with id breaking ties, read once in forward-only mode; an error yields an empty
// list.
QList<Kategorie> ServerStore::kategorien()
{
    QList<Kategorie> list;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.exec(QStringLiteral("SELECT id, name, parent, owner FROM categories ORDER BY name, id"));
    while (q.next())
        list.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt(),
                     q.value(3).toString()});
    return list;
}

std::optional<Kategorie> ServerStore::kategorie(int id)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT id, name, parent, owner FROM categories WHERE id = ?"));
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return Kategorie{q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt(),
                     q.value(3).toString()};
}

// RETURNING id hands back the new key from the same statement, read with next(); a failed insert
// gives nullopt.
std::optional<int> ServerStore::createKategorie(const QString& name, int parent,
                                                const QString& owner)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO categories (name, parent, owner) VALUES (?, ?, ?) "
                             "RETURNING id"));
    q.addBindValue(name);
    q.addBindValue(parent);
    q.addBindValue(owner);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return q.value(0).toInt();
}

// Like moveKategorie and deleteKategorie, true only when exactly one row matched; neither owner
// nor parent is checked here.
bool ServerStore::renameKategorie(int id, const QString& name)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE categories SET name = ? WHERE id = ?"));
    q.addBindValue(name);
    q.addBindValue(id);
    return q.exec() && q.numRowsAffected() == 1;
}

bool ServerStore::moveKategorie(int id, int parent)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE categories SET parent = ? WHERE id = ?"));
    q.addBindValue(parent);
    q.addBindValue(id);
    return q.exec() && q.numRowsAffected() == 1;
}

// Removes only this row; child categories and documents with this kateg stay as they are.
bool ServerStore::deleteKategorie(int id)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("DELETE FROM categories WHERE id = ?"));
    q.addBindValue(id);
    return q.exec() && q.numRowsAffected() == 1;
}

// Every document, without any filter and without the text columns.
QList<ServerStore::DokOwner> ServerStore::dokOwners()
{
    QList<DokOwner> list;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.exec(QStringLiteral("SELECT id, kateg, owner FROM documents"));
    while (q.next())
        list.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString()});
    return list;
}

// An empty category list returns at once, which also avoids an SQL "IN ()". Values are bound in
// placeholder order, the ids, then klasse, then schulart, and 0 or less leaves a filter out.
QList<Dokument> ServerStore::dokListe(const QList<int>& kategorien, int klasse, int schulart)
{
    QList<Dokument> list;
    if (kategorien.isEmpty())
        return list;
    QStringList marks;
    for (qsizetype i = 0; i < kategorien.size(); ++i)
        marks.append(QStringLiteral("?"));
    QString sql = QStringLiteral("SELECT ") + kDokColumns
                  + QStringLiteral(" FROM documents WHERE kateg IN (") + marks.join(u',')
                  + u')';
    // The pattern %,N,% matches a number only with commas on both sides: for klasse 6, a stored
    // ",5,6,7," matches, ",16," does not.
    if (klasse > 0)
        sql += QStringLiteral(" AND klassen LIKE ?");
    if (schulart > 0)
        sql += QStringLiteral(" AND schularten LIKE ?");
    sql += QStringLiteral(" ORDER BY titel, id");
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(sql);
    for (int id : kategorien)
        q.addBindValue(id);
    if (klasse > 0)
        q.addBindValue(QString(QStringLiteral("%,") + QString::number(klasse) + QStringLiteral(",%")));
    if (schulart > 0)
        q.addBindValue(QString(QStringLiteral("%,") + QString::number(schulart) + QStringLiteral(",%")));
    // A failed query returns the same empty list as no match.
    if (!q.exec())
        return list;
    while (q.next())
        list.append(dokumentFrom(q));
    return list;
}

std::optional<Dokument> ServerStore::dokument(int id)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT ") + kDokColumns + QStringLiteral(" FROM documents WHERE id = ?"));
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return dokumentFrom(q);
}

// Binds in column order; d.id is not used, since the database assigns the key, and vorschau stays
// empty until setVorschau.
std::optional<int> ServerStore::insertDokument(const Dokument& d)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO documents (kateg, titel, autor, beschreibung, klassen, "
                             "schularten, dateiname, groesse, datum, owner, datei) VALUES "
                             "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id"));
    for (const QVariant& v : {QVariant(d.kateg), QVariant(d.titel), QVariant(d.autor),
                              QVariant(d.beschreibung), QVariant(d.klassen), QVariant(d.schularten),
                              QVariant(d.dateiname), QVariant(d.groesse), QVariant(d.datum),
                              QVariant(d.owner), QVariant(d.datei)})
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return q.value(0).toInt();
}

// Changes only the six descriptive columns; file name, size, date, owner and stored file keep
// their inserted values. True only when the id matched one row.
bool ServerStore::updateDokument(const Dokument& d)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE documents SET kateg = ?, titel = ?, autor = ?, "
                             "beschreibung = ?, klassen = ?, schularten = ? WHERE id = ?"));
    for (const QVariant& v : {QVariant(d.kateg), QVariant(d.titel), QVariant(d.autor),
                              QVariant(d.beschreibung), QVariant(d.klassen),
                              QVariant(d.schularten), QVariant(d.id)})
        q.addBindValue(v);
    return q.exec() && q.numRowsAffected() == 1;
}

// Deletes the index row only; the file named in datei is not touched here.
bool ServerStore::deleteDokument(int id)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("DELETE FROM documents WHERE id = ?"));
    q.addBindValue(id);
    return q.exec() && q.numRowsAffected() == 1;
}

bool ServerStore::setVorschau(int id, const QByteArray& png)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE documents SET vorschau = ? WHERE id = ?"));
    q.addBindValue(png);
    q.addBindValue(id);
    return q.exec();
}

// An unknown id and a document without a preview both give an empty array.
QByteArray ServerStore::vorschau(int id)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT vorschau FROM documents WHERE id = ?"));
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return {};
    return q.value(0).toByteArray();
}

} // namespace lwserver
