#pragma once

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace lwserver {

// A category as the server keeps it.
struct Kategorie {
    int id = 0;
    QString name;
    int parent = -1;
    QString owner;
};

// A document's entry in the index.
struct Dokument {
    int id = 0;
    int kateg = 0;
    QString titel, autor, beschreibung, klassen, schularten, dateiname, datum, owner, datei;
    qint64 groesse = 0;
};

// The exchange's index through Qt SQL: SQLite in the data folder by default, or a
// PostgreSQL server that several server processes share. Every statement binds its
// values. One object per thread: a Qt SQL connection belongs to the thread that made it.
class ServerStore {
public:
    // database: empty for "index.sqlite" in the data folder, else "postgresql://user@host
    // :port/name" or "postgresql:///name?host=/socket/folder".
    ServerStore(const QString& dataFolder, const QString& database);
    ~ServerStore();
    ServerStore(const ServerStore&) = delete;
    ServerStore& operator=(const ServerStore&) = delete;

    bool open(QString* error = nullptr);
    QSqlDatabase& db() { return m_db; }
    bool isPostgres() const { return m_postgres; }

    // Access codes: kept salted and hashed; add returns the new code.
    std::optional<QString> addCode(const QString& label);
    QStringList listCodes();
    bool revokeCode(int id);
    // The owner key of an access code (code or code "#" password); nullopt when the
    // code is unknown or revoked. The same code with another password is another owner.
    std::optional<QString> ownerOf(const QString& zugangscode);

    bool saveUser(const QString& benutzer, const QString& owner, const QString& name,
                  const QString& email);

    QList<Kategorie> kategorien();
    std::optional<Kategorie> kategorie(int id);
    std::optional<int> createKategorie(const QString& name, int parent, const QString& owner);
    bool renameKategorie(int id, const QString& name);
    bool moveKategorie(int id, int parent);
    bool deleteKategorie(int id);

    // (id, kateg, owner) of every document, for counts and rights.
    struct DokOwner {
        int id;
        int kateg;
        QString owner;
    };
    QList<DokOwner> dokOwners();
    QList<Dokument> dokListe(const QList<int>& kategorien, int klasse, int schulart);
    std::optional<Dokument> dokument(int id);
    std::optional<int> insertDokument(const Dokument& d);
    bool updateDokument(const Dokument& d);
    bool deleteDokument(int id);
    bool setVorschau(int id, const QByteArray& png);
    QByteArray vorschau(int id);

private:
    bool exec(const QString& sql);
    QString m_folder;
    QString m_database;
    QString m_connection;
    QSqlDatabase m_db;
    bool m_postgres = false;
};

} // namespace lwserver
