#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace lw {

// A class level or school type: an id 1..50 and the name shown.
struct TBAuswahl {
    int id = 0;
    QString name;
};
// The lists the server and the dialogs agree on.
const QList<TBAuswahl>& TBKlassenstufen();
const QList<TBAuswahl>& TBSchularten();

// One entry of a document list.
struct TBDokEintrag {
    int id = -1;
    QString titel;
    int rechte = 0;
    // The trimmed title, "k.A." when empty, " (*)" for own documents.
    QString text() const;
};
QList<TBDokEintrag> DokListeAusRecords(const QList<QStringList>& records);

// The details of the chosen document ("getlwdinfo").
struct TBDokDetails {
    int id = -1;
    QString titel;
    QString beschreibung;
    QString autor;
    QString dateiname;
    qint64 groesse = 0;
    QString datum;
    int kategorie = -1;
    QString klassen;   // ",1,5,": with a leading and a trailing comma
    QString schularten;
    int rechte = 0;

    // Empty fields after trimming become "k.A." here.
    static TBDokDetails fromRecord(const QStringList& record);
    // The ids of a list such as ",1,5,"; anything that is not an id is skipped.
    static QList<int> ids(const QString& liste);
};

// The text of the details memo.
QString DetailsText(const TBDokDetails& details);
// The size in MB with one decimal and a decimal comma, "< 0,1 MB" below that.
QString GroesseMB(qint64 bytes);
// A byte count with thousands separators: "1.234.567".
QString MitTausenderpunkten(qint64 value);

} // namespace lw
