#pragma once

#include <array>
#include <optional>
#include <QList>
#include <QString>

namespace lw {

struct ExerciseOptions;

// One document of an exercise series, as the composing table shows it and a package
// stores it.
struct UebungsserieDokTyp {
    QString Pfad;       // full path of the document file
    QString Titel;      // the document's title, "(ohne Titel)" when empty
    QString Dateiname;  // the file name in lower case, the sort key
    qint32 DokTyp = 0;
    qint32 AbfrageModus = 0; // kKeinAbfrageModus for the types without one
    qint32 Gewichtung = 1;   // 1..999
    qint32 Minuten = 0;      // 0: no time limit
    qint64 DokOffset = 0;    // where the document's bytes start inside a package
    qint64 DokLaenge = -1;   // how many bytes the document has there; -1 outside a package
    bool Aktiv = true;

    bool operator==(const UebungsserieDokTyp&) const = default;
};

// The query mode of an item whose document type has none.
inline constexpr qint32 kKeinAbfrageModus = -1;

// The weight and minute ranges the composing table accepts.
inline constexpr int kMinGewichtung = 1;
inline constexpr int kMaxGewichtung = 999;
inline constexpr int kMinMinuten = 0;
inline constexpr int kMaxMinuten = 999;

// The weight a part counts with: a package may hold any number, the sum of weights
// must stay positive and small.
int EffectiveWeight(qint32 weight);

// The series modes of " Übungsmodus ": what a right and a failed attempt do in every part.
inline constexpr int kSerienModusAnzahl = 3;
struct SeriesModeRow {
    const char16_t* caption;
    int onRight; // ExerciseOptions::ZuordnungRichtig
    int onWrong; // ExerciseOptions::ZuordnungFalsch
};
extern const std::array<SeriesModeRow, kSerienModusAnzahl> kSerienModi;
// A damaged mode outside 0..2 counts as 0.
int ClampSeriesMode(int mode);

// The query mode an item gets when the folder is read.
qint32 DefaultQueryMode(qint32 dokTyp);
// The mode after a click on the "Abfragemodus" cell.
qint32 NextQueryMode(qint32 dokTyp, qint32 mode);
// "-", "Freie Zuordnung", "Texte/Bilder einzeln", "Positionen einzeln", "Texteingabe".
QString QueryModeName(qint32 mode);

// What a series part changes in the options its document type would run with.
void ApplySeriesOverrides(int seriesMode, const UebungsserieDokTyp& item, qint32 dokTyp,
                          ExerciseOptions& options);

// A weight or minutes cell typed by the teacher: the number when it is one within the
// range, nothing otherwise.
std::optional<int> CellNumber(const QString& text, int min, int max);

} // namespace lw
