/*
 * Turns server records into document list entries and document details, and formats the details
 * for display. The fixed class-level and school-type lists are numbered from 1 in the order they
 * are listed. A document's id strings such as ",1,5," are mapped back to names through these
 * lists. fromRecord reads fields by position and replaces empty text fields with the "no
 * information" text. DetailsText assembles the memo with CRLF line breaks, byte counts with
 * thousands separators, and the mark for own entries.
 */
#include "documentdetails.h"

#include "categorytree.h"
#include "exchangeanswer.h"
#include "exchangetexts.h"

#include <cmath>

namespace lw {

namespace {

// An id is the position plus 1, so reordering or inserting names changes the ids sent to and read
// from the server.
QList<TBAuswahl> numbered(const QStringList& names)
{
    QList<TBAuswahl> list;
    for (qsizetype i = 0; i < names.size(); ++i)
        list.append({int(i) + 1, names.at(i)});
    return list;
}

QString orKA(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Text made only of whitespace counts as empty.
    return trimmed.isEmpty() ? TBTexte::keineAngabe() : trimmed;
}

// Names come out in the order of the ids in liste, not in the order of known. Unknown ids are
// skipped, and a repeated id repeats its name.
QString names(const QString& liste, const QList<TBAuswahl>& known)
{
    QStringList found;
    for (int id : TBDokDetails::ids(liste))
        for (const TBAuswahl& a : known)
            if (a.id == id)
                found.append(a.name);
    return found.join(QStringLiteral(", "));
}

} // namespace

const QList<TBAuswahl>& TBKlassenstufen()
{
    // A function-local static built on the first call: "Klasse 1" gets id 1 and
    // "Erwachsenenbildung" id 14.
    static const QList<TBAuswahl> list = numbered(
        {QStringLiteral("Klasse 1"), QStringLiteral("Klasse 2"), QStringLiteral("Klasse 3"),
         QStringLiteral("Klasse 4"), QStringLiteral("Klasse 5"), QStringLiteral("Klasse 6"),
         QStringLiteral("Klasse 7"), QStringLiteral("Klasse 8"), QStringLiteral("Klasse 9"),
         QStringLiteral("Klasse 10"), QStringLiteral("Klasse 11"), QStringLiteral("Klasse 12"),
         QStringLiteral("Klasse 13"), QStringLiteral("Erwachsenenbildung")});
    return list;
}

const QList<TBAuswahl>& TBSchularten()
{
    static const QList<TBAuswahl> list = numbered(
        {QStringLiteral("Grundschule"), QStringLiteral("Hauptschule"),
         QStringLiteral("Realschule"), QStringLiteral("Gymnasium"),
         QStringLiteral("Gesamtschule"), QStringLiteral("Förderschule"),
         QStringLiteral("Berufsschule"), QStringLiteral("Sonstige")});
    return list;
}

QString TBDokEintrag::text() const
{
    QString t = orKA(titel);
    if (IstEigen(rechte))
        t += TBTexte::eigenMarke();
    return t;
}

QList<TBDokEintrag> DokListeAusRecords(const QList<QStringList>& records)
{
    QList<TBDokEintrag> list;
    for (const QStringList& r : records)
        list.append({AnswerInt(r, 0), AnswerField(r, 1), AnswerInt(r, 2)});
    return list;
}

TBDokDetails TBDokDetails::fromRecord(const QStringList& r)
{
    TBDokDetails d;
    d.id = AnswerInt(r, 0);
    d.titel = orKA(AnswerField(r, 1));
    d.beschreibung = orKA(AnswerField(r, 2));
    d.autor = orKA(AnswerField(r, 3));
    d.dateiname = AnswerField(r, 4);
    bool ok = false;
    // A size that cannot be parsed, or is negative, becomes 0.
    d.groesse = AnswerField(r, 5).toLongLong(&ok);
    if (!ok || d.groesse < 0)
        d.groesse = 0;
    d.datum = AnswerField(r, 6);
    d.kategorie = AnswerInt(r, 7);
    d.klassen = AnswerField(r, 8);
    d.schularten = AnswerField(r, 9);
    d.rechte = AnswerInt(r, 10);
    return d;
}

QList<int> TBDokDetails::ids(const QString& liste)
{
    QList<int> result;
    // SkipEmptyParts drops the empty parts that the leading and trailing commas create. Parts are
    // trimmed, so " 7 " gives 7, and a part such as "x" is skipped.
    for (const QString& part : liste.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (ok)
            result.append(id);
    }
    return result;
}

QString MitTausenderpunkten(qint64 value)
{
    QString digits = QString::number(value < 0 ? -value : value);
    // Inserting from the right keeps the earlier positions valid. For 1234567, the loop inserts at
    // 4 ("1234.567") and then at 1 ("1.234.567").
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u'.');
    return value < 0 ? u'-' + digits : digits;
}

QString GroesseMB(qint64 bytes)
{
    // Rounds to tenths of 1024×1024 bytes. For example, 1572864 bytes is 1.5, which gives 15
    // tenths and "1,5 MB". Sizes below about 0.05 round to 0 and give "< 0,1 MB".
    const double tenths = std::nearbyint(double(bytes) / 1024.0 / 1024.0 * 10.0);
    if (tenths <= 0)
        return QStringLiteral("< 0,1 MB");
    const qint64 t = qint64(tenths);
    return MitTausenderpunkten(t / 10) + u',' + QString::number(t % 10) + QStringLiteral(" MB");
}

QString DetailsText(const TBDokDetails& d)
{
    const QString crlf = QStringLiteral("\r\n");
    QString titel = d.titel;
    if (IstEigen(d.rechte))
        titel += TBTexte::eigenMarke();
    // The title and description put their value on the next line, followed by a blank line. The
    // other labels are padded with spaces and a tab, and the last line has no trailing CRLF.
    return QStringLiteral("Titel:\t") + crlf + titel + crlf + crlf
           + QStringLiteral("Beschreibung:\t") + crlf + d.beschreibung + crlf + crlf
           + QStringLiteral("Autor:          \t") + d.autor + crlf
           + QStringLiteral("Dateiname:      \t") + d.dateiname + crlf
           + QStringLiteral("Dateigröße:     \t") + MitTausenderpunkten(d.groesse)
           + QStringLiteral(" Bytes") + crlf
           + QStringLiteral("Hochgeladen am: \t") + d.datum + crlf
           + QStringLiteral("Klassenstufen:  \t") + names(d.klassen, TBKlassenstufen()) + crlf
           + QStringLiteral("Schularten:     \t") + names(d.schularten, TBSchularten());
}

} // namespace lw
