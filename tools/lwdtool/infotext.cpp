/*
 * Builds the plain-text, German-labelled summary of a Document that DocumentSummary returns, one
 * fact per line. It covers the type, title, author, format, the object count split by kind, and
 * the picture counts. A single pass over the object list fills a per-kind count map and the
 * picture tallies. kindsInShowOrder then orders that map's kinds, and kindName labels them.
 * Optional lines are added only when their count or field is non-empty.
 */
#include "infotext.h"

#include "document/document.h"
#include "document/pictures.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <QImage>
#include <QMap>

namespace lwdtool {

namespace {

// The authored kinds in the object editor's order, with its names; generated kinds
// follow by number.
constexpr qint32 kEditorOrder[] = {
    lw::kTypAbfrageBeschriftung, lw::kTypAbfrageBild, lw::kTypFixeBeschriftung, lw::kTypFixesBild,
    lw::kTypInfopunkt,           lw::kTypLink,        lw::kTypDokLink,          lw::kTypBildLink};

// Any Typ outside the listed cases still gets a line, labelled with its number: a kind 20 reads
// "Layout-Element (Typ 20)".
QString kindName(qint32 typ)
{
    switch (typ) {
    case lw::kTypAbfrageBeschriftung:
        return QStringLiteral("Abfrage-Beschriftung");
    case lw::kTypFixeBeschriftung:
        return QStringLiteral("Fixe Beschriftung");
    case lw::kTypInfopunkt:
        return QStringLiteral("Infopunkt");
    case lw::kTypLink:
        return QStringLiteral("Link: Externe Verknüpf.");
    case lw::kTypDokLink:
        return QStringLiteral("Dok.: Interne Verknüpf.");
    case lw::kTypAbfrageBild:
        return QStringLiteral("Abfrage-Bild");
    case lw::kTypFixesBild:
        return QStringLiteral("Fixes Bild");
    case lw::kTypBildLink:
        return QStringLiteral("Bild-Link");
    case lw::kTypMCFrage:
        return QStringLiteral("Multiple-Choice-Frage");
    case lw::kTypMCFrageMitBild:
        return QStringLiteral("Multiple-Choice-Frage mit Bild");
    case lw::kTypLueckenfeld:
        return QStringLiteral("Lücke");
    default:
        return QStringLiteral("Layout-Element (Typ %1)").arg(typ);
    }
}

// Keeps a summary line from ending blank: an empty title, author or type name is replaced by the
// given placeholder text.
QString orNone(const QString& text, const QString& none)
{
    return text.isEmpty() ? none : text;
}

// Gives "width × height Pixel", and appends the transparency note only when PictureHasAlpha
// reports an alpha channel.
QString pictureSize(const QImage& picture)
{
    QString text = QStringLiteral("%1 × %2 Pixel").arg(picture.width()).arg(picture.height());
    if (lw::PictureHasAlpha(picture))
        text += QStringLiteral(", mit Transparenz");
    return text;
}

// Lists the editor-order kinds first, and only those that occur. The other kinds follow in
// ascending number, because QMap iterates by sorted key. For example, counts for kTypLink and two
// unlisted kinds 40 and 12 yield kTypLink, 12, 40.
QList<qint32> kindsInShowOrder(const QMap<qint32, int>& counts)
{
    QList<qint32> kinds;
    for (const qint32 typ : kEditorOrder) {
        if (counts.contains(typ))
            kinds.append(typ);
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // The contains check keeps an editor-order kind from being appended a second time in this
        // pass.
        if (!kinds.contains(it.key()))
            kinds.append(it.key());
    }
    return kinds;
}

int countCellPictures(const lw::HeaderDataTyp& h)
{
    // Document types without a cell table contribute no cell pictures, whatever the header's cell
    // array holds.
    if (!lw::HasCellTable(h.DokTyp, h.DokUnterTyp))
        return 0;
    // The header's row and column counts are clamped to the array bounds, so out-of-range values
    // cannot index past Zellen: a row count of -3 gives 0 rows, and one above kZellenZeilen gives
    // kZellenZeilen.
    const int rows = std::clamp(h.LueckenTabelleZeilen, 0, lw::kZellenZeilen);
    const int columns = std::clamp(h.LueckenTabelleSpalten, 0, lw::kZellenSpalten);
    int count = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            count += h.Zellen[r][c].Bild.isNull() ? 0 : 1;
    }
    return count;
}

} // namespace

// Each line starts with a label padded to a common column, so the values line up. The lines are
// joined with '\n' and carry no trailing newline.
QString DocumentSummary(const lw::Document& doc)
{
    const lw::HeaderDataTyp& h = doc.Header;
    QStringList lines;
    const QString typeName = lw::TypeName(h.DokTyp, h.DokUnterTyp);
    // When TypeName yields an empty string for the DokTyp/DokUnterTyp pair, the raw DokTyp number
    // is shown instead.
    lines << QStringLiteral("Dokumenttyp:  ") +
                 orNone(typeName, QStringLiteral("unbekannt (DokTyp %1)").arg(h.DokTyp));
    lines << QStringLiteral("Titel:        ") + orNone(h.Titel, QStringLiteral("(ohne Titel)"));
    lines << QStringLiteral("Autor:        ") + orNone(h.Autor, QStringLiteral("(keine Angabe)"));
    // FormatKennung holds Windows-1252 bytes, so it is decoded with fromCp1252 rather than as
    // UTF-8.
    lines << QStringLiteral("Format:       ") + lw::fromCp1252(doc.FormatKennung);

    QMap<qint32, int> counts;
    int objectPictures = 0;
    int answerPictures = 0;
    // One loop counts objects per Typ, non-null object pictures and non-null answer pictures
    // across every BildAntw entry.
    for (const lw::ObjDataTyp& o : doc.Objektliste) {
        ++counts[o.Typ];
        objectPictures += o.Bild.isNull() ? 0 : 1;
        answerPictures += int(std::count_if(o.BildAntw.cbegin(), o.BildAntw.cend(),
                                            [](const QImage& p) { return !p.isNull(); }));
    }
    lines << QStringLiteral("Objekte:      %1").arg(doc.Objektliste.size());
    // Each kind gets an indented line under the total, for example "  Infopunkt: 4".
    for (const qint32 typ : kindsInShowOrder(counts))
        lines << QStringLiteral("  %1: %2").arg(kindName(typ)).arg(counts.value(typ));

    lines << QStringLiteral("Basisbild:    ") +
                 (doc.Basisbild.isNull() ? QStringLiteral("keines") : pictureSize(doc.Basisbild));
    lines << QStringLiteral("Objektbilder: %1").arg(objectPictures);
    // Object pictures are always listed, even as 0. Answer and cell pictures appear only when
    // there is at least one.
    if (answerPictures > 0)
        lines << QStringLiteral("Antwortbilder: %1").arg(answerPictures);
    if (const int cellPictures = countCellPictures(h); cellPictures > 0)
        lines << QStringLiteral("Zellenbilder: %1").arg(cellPictures);
    if (!h.LogoBild.isNull())
        lines << QStringLiteral("Logo:         ") + pictureSize(h.LogoBild);
    // Only reports that a picture password is set; the password itself is never printed.
    if (!h.BilderPasswort.isEmpty())
        lines << QStringLiteral("Bilder sind durch ein Passwort geschützt.");
    return lines.join(u'\n');
}

} // namespace lwdtool
