/*
 * Lists the settings and items of a series package as JSON, and builds a package from a folder of
 * documents. SeriesPackageToJson goes back to the package file at each item's offset and length to
 * read the header of the embedded document. RunSeriesInfo reads a package and prints that JSON.
 * RunSeriesPack resolves the folder, collects its documents and writes the package, reporting
 * errors through ConsoleMessages.
 */
#include "seriescommands.h"

#include "commands.h"
#include "console.h"
#include "document/document.h"
#include "document/documentreader.h"
#include "jsonwriter.h"
#include "series/seriesfolder.h"
#include "series/seriespackage.h"
#include "series/seriestexts.h"

namespace lwdtool {

// path must be the package file itself, because each item's header is read from it at DokOffset
// for DokLaenge bytes.
QByteArray SeriesPackageToJson(const QString& path, const lw::SeriesPackage& package)
{
    JsonWriter json;
    json.beginObject();
    // The Version bytes are decoded as Latin-1 before being written as a JSON string.
    json.key(u"version").string(QString::fromLatin1(package.Version));
    json.key(u"mode").integer(package.Modus);
    json.key(u"title").string(package.Titel);
    json.key(u"information").string(package.Information);
    json.key(u"items").beginArray();
    for (const lw::UebungsserieDokTyp& item : package.Items) {
        json.beginObject();
        json.key(u"path").string(item.Pfad);
        json.key(u"title").string(item.Titel);
        json.key(u"fileName").string(item.Dateiname);
        json.key(u"weight").integer(item.Gewichtung);
        json.key(u"minutes").integer(item.Minuten);
        json.key(u"queryMode").integer(item.AbfrageModus);
        json.key(u"offset").integer(item.DokOffset);
        json.key(u"length").integer(item.DokLaenge);
        lw::HeaderDataTyp header;
        if (lw::ReadHeaderAt(path, item.DokOffset, item.DokLaenge, header)) {
            json.key(u"documentTitle").string(header.Titel);
            json.key(u"documentType").integer(header.DokTyp);
        } else {
            json.key(u"documentTitle").null();
            json.key(u"documentType").null();
        }
        json.endObject();
    }
    json.endArray();
    json.endObject();
    return json.result();
}

int RunSeriesInfo(const QString& path)
{
    ConsoleMessages messages;
    lw::SeriesPackage package;
    // Read errors have already been reported through messages, so only the exit code is left to
    // give.
    if (!lw::ReadSeriesPackage(path, package, messages))
        return kExitFailure;
    WriteStdout(SeriesPackageToJson(path, package));
    return kExitOk;
}

// Builds the package from the folder with the defaults that ReadSeriesFolder works with, then
// writes it to out.
int RunSeriesPack(const QString& folder, const QString& out, int mode, const QString& title)
{
    ConsoleMessages messages;
    const QString path = lw::SeriesFolderPath(folder);
    // An empty path from SeriesFolderPath means the folder is unusable, and nothing is written.
    if (path.isEmpty()) {
        messages.error(lw::seriestexts::kOrdnerUngueltig);
        return kExitFailure;
    }
    lw::SeriesPackage package;
    package.Ordner = path;
    package.Modus = mode;
    package.Titel = title;
    package.Items = lw::ReadSeriesFolder(path, package.StdGewichtung, package.StdMinuten);
    // A folder without documents is an error rather than an empty package.
    if (package.Items.isEmpty()) {
        messages.error(lw::seriestexts::kKeineDokumente);
        return kExitFailure;
    }
    return lw::WriteSeriesPackage(out, package, messages) ? kExitOk : kExitFailure;
}

} // namespace lwdtool
