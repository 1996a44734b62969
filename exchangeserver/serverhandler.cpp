/*
 * Answers the exchange server's requests. HandleRequest reads the field aktion and handle
 * dispatches on it, working on the ServerStore, which holds users, categories and documents.
 * Except for getversion, each action first maps the field zugangscode to an owner. Answers are
 * tab-separated lines after "ok", or "ok" or "fehler" alone, while a download puts a file path in
 * the reply's third field instead of a body. TreeFacts derives each requester's rights over the
 * category tree, getkateg answers are kept in TreeAnswers under a generation, and each
 * tree-changing action moves the generation on after it runs.
 */
#include "serverhandler.h"

#include "document/document.h"
#include "document/documenthost.h"
#include "document/documentreader.h"
#include "platform/messages.h"
#include "serverstore.h"
#include "treecache.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUuid>

namespace lwserver {

namespace {

// Every answer body starts with one of these lines; status sends either one alone.
const QByteArray kOk = "ok\n";
const QByteArray kFehler = "fehler\n";

// The HTTP status is 200 even on failure, so the outcome is only in the body.
ServerReply status(bool ok)
{
    return {200, ok ? kOk : kFehler, {}};
}

// A field as sent; the lines and fields of our answers must not break.
QString clean(const QString& text)
{
    // For example, "a\tb\nc" becomes "a b c".
    QString t = text;
    for (QChar& c : t)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return t;
}

QByteArray line(const QStringList& fields)
{
    QStringList cleaned;
    for (const QString& f : fields)
        cleaned.append(clean(f));
    // Joins fields with tabs into one UTF-8 line ending in a newline; {"7", "Haus"} gives
    // "7\tHaus\n".
    return cleaned.join(u'\t').toUtf8() + '\n';
}

int intField(const ServerRequest& r, const QString& name, int fallback = 0)
{
    bool ok = false;
    // Surrounding spaces are ignored, so " 12 " gives 12; a missing, empty or non-numeric field
    // gives the fallback.
    const int v = r.fields.value(name).trimmed().toInt(&ok);
    return ok ? v : fallback;
}

// "1,5,7" -> ",1,5,7,"; only ids 1..50, at most 50 of them; empty when none is valid.
QString idList(const QString& text)
{
    QStringList ids;
    // Keeps the first occurrence of each id, in order: "5, 3,5,99" gives ",5,3," because 99 is out
    // of range.
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (ok && id >= 1 && id <= 50 && !ids.contains(QString::number(id)))
            ids.append(QString::number(id));
        if (ids.size() >= 50)
            break;
    }
    return ids.isEmpty() ? QString() : u',' + ids.join(u',') + u',';
}

// The tree's facts for the rights of one requester.
struct TreeFacts {
    // All categories as the store returns them; index maps an id back to its position here.
    QList<Kategorie> kategorien;
    QHash<int, int> index;        // id -> position
    QHash<int, QList<int>> kinder; // id -> child ids
    QHash<int, int> anzahl;        // documents directly in a category
    QHash<int, bool> fremd;        // a foreign document directly in a category

    TreeFacts(ServerStore& store, const QString& owner)
        : kategorien(store.kategorien())
    {
        for (qsizetype i = 0; i < kategorien.size(); ++i) {
            index.insert(kategorien.at(i).id, int(i));
            // Children are grouped under their parent id, so top categories gather under the
            // parent value the store holds for them.
            kinder[kategorien.at(i).parent].append(kategorien.at(i).id);
        }
        // anzahl counts only documents lying directly in a category; fremd marks a category
        // holding any document whose owner differs from the requester.
        for (const auto& d : store.dokOwners()) {
            anzahl[d.kateg] += 1;
            if (d.owner != owner)
                fremd[d.kateg] = true;
        }
    }

    // The category and everything below it; a cycle in the data stops at a visited id.
    QList<int> subtree(int id) const
    {
        QList<int> result;
        QSet<int> seen;
        QList<int> stack{id};
        while (!stack.isEmpty()) {
            // Taking from the end makes the walk depth-first; the start id is always in the
            // result, even when no category has it.
            const int n = stack.takeLast();
            if (seen.contains(n))
                continue;
            seen.insert(n);
            result.append(n);
            stack += kinder.value(n);
        }
        return result;
    }

    bool hasForeign(int id) const
    {
        for (int n : subtree(id))
            if (fremd.value(n))
                return true;
        return false;
    }

    // For example, an own category whose grandchild holds another owner's document gives 1, an own
    // category with no such document gives 3, and another owner's category gives 0.
    int rechte(const Kategorie& k, const QString& owner) const
    {
        if (k.owner != owner)
            return 0;
        return hasForeign(k.id) ? 1 : 3;
    }
};

// A document file as uploaded: kept only when ReadDocument reads it.
bool istDokument(const QString& path)
{
    // With SilentMessages a broken upload is refused without any message; the document read here
    // is thrown away.
    lw::Document doc;
    lw::DocumentHost host;
    lw::SilentMessages quiet;
    return lw::ReadDocument(doc, path, false, 0, quiet, host);
}

// The preview re-encoded, so that nothing but pixels of a sane size goes out again.
QByteArray vorschau(const QString& path)
{
    // The format is forced to PNG, and only the header's size is read before the limit check, so
    // an oversized picture is refused before its pixels are decoded.
    QImageReader reader(path, "png");
    const QSize size = reader.size();
    // An empty result reaches setVorschau as an empty preview.
    if (!size.isValid() || size.width() > 4000 || size.height() > 4000)
        return {};
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QString textField(const ServerRequest& r, const QString& name, int max, bool* tooLong)
{
    const QString value = r.fields.value(name);
    // The whole value is still returned, so the caller must check tooLong. The flag is only set,
    // never cleared, so one flag can collect several fields.
    if (value.size() > max)
        *tooLong = true;
    return value;
}

} // namespace

namespace {

ServerReply handle(ServerStore& store, const ServerConfig& config, const ServerRequest& r,
                   const QString& aktion)
{
    if (aktion == u"getversion")
        return {200, kOk + config.version.toUtf8() + '\n', {}};

    // A missing or unknown code gets the single line "zugangscode" rather than "fehler".
    const std::optional<QString> owner = store.ownerOf(r.fields.value(QStringLiteral("zugangscode")));
    if (!owner)
        return {200, QByteArrayLiteral("zugangscode\n"), {}};
    const QString& me = *owner;

    if (aktion == u"createbenutzer") {
        bool tooLong = false;
        const QString name = textField(r, QStringLiteral("name"), kMaxName, &tooLong).trimmed();
        const QString email = textField(r, QStringLiteral("email"), kMaxName, &tooLong).trimmed();
        // benutzer is cut to 64 characters rather than refused, unlike name and email.
        const QString benutzer = r.fields.value(QStringLiteral("benutzer")).left(64);
        if (tooLong || name.isEmpty() || email.isEmpty() || benutzer.isEmpty())
            return status(false);
        return status(store.saveUser(benutzer, me, name, email));
    }

    if (aktion == u"getkateg") {
        // The generation is read before the tree, so a body built while a write changes the data
        // is kept under the older generation.
        const quint64 generation = TreeAnswers::Generation();
        if (std::optional<QByteArray> kept = TreeAnswers::Find(me, generation))
            return {200, *kept, {}};
        const TreeFacts facts(store, me);
        QByteArray body = kOk;
        // Each line holds the id, name, parent id, count of documents directly in the category,
        // and the rights value 0, 1 or 3.
        for (const Kategorie& k : facts.kategorien)
            body += line({QString::number(k.id), k.name, QString::number(k.parent),
                          QString::number(facts.anzahl.value(k.id)),
                          QString::number(facts.rechte(k, me))});
        TreeAnswers::Keep(me, generation, body);
        return {200, body, {}};
    }

    if (aktion == u"getlwdliste") {
        QList<int> ids;
        // Non-numeric parts are skipped rather than refused, and reading stops after 20000 ids.
        for (const QString& part : r.fields.value(QStringLiteral("kategliste")).split(u',')) {
            bool ok = false;
            const int id = part.trimmed().toInt(&ok);
            if (ok)
                ids.append(id);
            if (ids.size() >= 20000)
                break;
        }
        QByteArray body = kOk;
        // klasse and schulart become 0 when absent; each line ends with 3 for the requester's own
        // document and 0 otherwise.
        for (const Dokument& d : store.dokListe(ids, intField(r, QStringLiteral("klasse")),
                                                intField(r, QStringLiteral("schulart"))))
            body += line({QString::number(d.id), d.titel, d.owner == me ? QStringLiteral("3")
                                                                          : QStringLiteral("0")});
        return {200, body, {}};
    }

    // A missing or non-numeric lwdid becomes -1, which is then passed to the store's lookups.
    const int lwdid = intField(r, QStringLiteral("lwdid"), -1);
    if (aktion == u"getlwdinfo") {
        const auto d = store.dokument(lwdid);
        if (!d)
            return status(false);
        return {200,
                kOk + line({QString::number(d->id), d->titel, d->beschreibung, d->autor,
                            d->dateiname, QString::number(d->groesse), d->datum,
                            QString::number(d->kateg), d->klassen, d->schularten,
                            d->owner == me ? QStringLiteral("3") : QStringLiteral("0")}),
                {}};
    }
    // Served for any valid code, whoever owns the document.
    if (aktion == u"getlwdvorschaubild")
        return {200, store.vorschau(lwdid), {}};
    if (aktion == u"getlwddatei") {
        const auto d = store.dokument(lwdid);
        if (!d)
            return {404, {}, {}};
        // The body stays empty; the path names the stored file by its server-given name.
        return {200, {}, QDir(config.dataFolder).filePath(QStringLiteral("dokumente/") + d->datei)};
    }

    if (aktion == u"lwdinfoupdate" || aktion == u"lwdhochladen") {
        const bool neu = aktion == u"lwdhochladen";
        Dokument d;
        // An update starts from the stored record, so the file, size, date and owner are kept, and
        // only the owner may update.
        if (!neu) {
            const auto old = store.dokument(lwdid);
            if (!old || old->owner != me)
                return status(false);
            d = *old;
        }
        bool tooLong = false;
        d.titel = textField(r, QStringLiteral("titel"), kMaxTitel, &tooLong).trimmed();
        d.autor = textField(r, QStringLiteral("autor"), kMaxTitel, &tooLong);
        d.beschreibung = textField(r, QStringLiteral("beschreibung"), kMaxBeschreibung, &tooLong);
        d.klassen = idList(r.fields.value(QStringLiteral("klasse")));
        d.schularten = idList(r.fields.value(QStringLiteral("schulart")));
        d.kateg = intField(r, QStringLiteral("kateg"), -1);
        // The category must exist, and klassen and schularten must each keep at least one valid id
        // after idList.
        if (tooLong || d.titel.isEmpty() || d.klassen.isEmpty() || d.schularten.isEmpty()
            || !store.kategorie(d.kateg))
            return status(false);
        // An update never touches the stored file.
        if (!neu)
            return status(store.updateDokument(d));

        const QString upload = r.files.value(QStringLiteral("lwddatei"));
        // The upload is read in full as a document before anything is stored.
        if (upload.isEmpty() || !istDokument(upload))
            return status(false);
        // The server names the file; the sender's name is only shown.
        const QString folder = QDir(config.dataFolder).filePath(QStringLiteral("dokumente"));
        QDir().mkpath(folder);
        d.datei = QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".lwd");
        // The sender's file name is cleaned and cut to kMaxTitel because it goes out again in
        // getlwdinfo lines.
        d.dateiname = clean(r.fields.value(QStringLiteral("lwddatei-name"))).left(kMaxTitel);
        d.groesse = QFileInfo(upload).size();
        d.datum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        d.owner = me;
        // QFile::copy does not overwrite an existing file, so a name clash fails the upload.
        if (!QFile::copy(upload, QDir(folder).filePath(d.datei)))
            return status(false);
        const auto id = store.insertDokument(d);
        // When the record cannot be inserted, the copied file is removed again.
        if (!id) {
            QFile::remove(QDir(folder).filePath(d.datei));
            return status(false);
        }
        const QString preview = r.files.value(QStringLiteral("vorschaubild"));
        // A preview that fails vorschau is stored empty, and the upload still answers ok.
        if (!preview.isEmpty())
            store.setVorschau(*id, vorschau(preview));
        return status(true);
    }

    if (aktion == u"lwdloeschen") {
        const auto d = store.dokument(lwdid);
        // The record is deleted before the file, and a failed file removal still answers ok.
        if (!d || d->owner != me || !store.deleteDokument(lwdid))
            return status(false);
        QFile::remove(QDir(config.dataFolder).filePath(QStringLiteral("dokumente/") + d->datei));
        return status(true);
    }

    const int kategid = intField(r, QStringLiteral("kategid"), -1);
    if (aktion == u"createkateg") {
        bool tooLong = false;
        const QString name = textField(r, QStringLiteral("kategname"), kMaxTitel, &tooLong).trimmed();
        const int ober = intField(r, QStringLiteral("oberkateg"), -1);
        // A negative oberkateg makes a top category with parent -1; a non-negative one must exist.
        if (tooLong || name.isEmpty() || (ober >= 0 && !store.kategorie(ober)))
            return status(false);
        return status(store.createKategorie(name, ober < 0 ? -1 : ober, me).has_value());
    }

    // The remaining actions change one category: only its owner, and only while no
    // foreign document lies in it or below it.
    const TreeFacts facts(store, me);
    const auto k = store.kategorie(kategid);
    // An unknown kategid fails here, as does rights value 1 (own category with a foreign document
    // below).
    if (!k || facts.rechte(*k, me) != 3)
        return status(false);
    // Only a check: ok when the requester may change this category.
    if (aktion == u"lwdcheckeigenkateg")
        return status(true);
    if (aktion == u"kategumbenennen") {
        bool tooLong = false;
        const QString name = textField(r, QStringLiteral("kategname"), kMaxTitel, &tooLong).trimmed();
        return status(!tooLong && !name.isEmpty() && store.renameKategorie(kategid, name));
    }
    if (aktion == u"kategverschieben") {
        const int ober = intField(r, QStringLiteral("oberkateg"), -1);
        // subtree includes kategid itself, so moving a category under itself or any descendant is
        // refused.
        if (ober >= 0 && (!store.kategorie(ober) || facts.subtree(kategid).contains(ober)))
            return status(false);
        return status(store.moveKategorie(kategid, ober < 0 ? -1 : ober));
    }
    if (aktion == u"kategloeschen") {
        // Only an empty category may go: no child categories and no document directly in it.
        if (!facts.kinder.value(kategid).isEmpty() || facts.anzahl.value(kategid) > 0)
            return status(false);
        return status(store.deleteKategorie(kategid));
    }
    // Any action not matched above ends here with fehler.
    return status(false);
}

// The actions that change the category tree or its document counts.
bool changesTheTree(const QString& aktion)
{
    // The list does not include getversion, createbenutzer, the read-only actions or
    // lwdcheckeigenkateg, so they leave kept tree answers in place.
    static const QStringList writes{
        QStringLiteral("lwdhochladen"),    QStringLiteral("lwdinfoupdate"),
        QStringLiteral("lwdloeschen"),     QStringLiteral("createkateg"),
        QStringLiteral("kategumbenennen"), QStringLiteral("kategverschieben"),
        QStringLiteral("kategloeschen")};
    return writes.contains(aktion);
}

} // namespace

ServerReply HandleRequest(ServerStore& store, const ServerConfig& config, const ServerRequest& r)
{
    const QString aktion = r.fields.value(QStringLiteral("aktion"));
    // Changed follows every listed action, whether or not its write succeeded.
    ServerReply reply = handle(store, config, r, aktion);
    // After the write: an answer built meanwhile was built under the old generation.
    if (changesTheTree(aktion))
        TreeAnswers::Changed();
    return reply;
}

} // namespace lwserver
