#pragma once

#include "seriesitem.h"

#include <QList>
#include <QString>

namespace lw {

// The exercise series of the main window: its items, where it stands and what it has
// collected so far. Part numbers shown to the user are Teil + 1.
struct SeriesState {
    QList<UebungsserieDokTyp> Items;
    int Teil = 0;   // the part running now
    int Anzahl = 0; // number of parts
    int Modus = 0;  // " Übungsmodus "
    QString PaketName; // empty for a series started from the composing dialog
    QString Titel;
    QString Information; // tabs written as "<tab>"
    qint64 GewichtSumme = 0;
    double GewichtLSumme = 0.0; // sum of weight × L over the finished parts
    double Gesamtleistung = 0.0;
    int Gesamtnote = 0;
    // The finished parts' protocols while the series runs, the overall protocol after it.
    QString Gesamtprotokoll;
    bool Laeuft = false;
};

} // namespace lw
