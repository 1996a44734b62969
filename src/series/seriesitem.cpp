#include "seriesitem.h"

#include "document/documenttypes.h"
#include "exercise/exerciseoptions.h"

#include <algorithm>

namespace lw {

const std::array<SeriesModeRow, kSerienModusAnzahl> kSerienModi{{
    {u" wiederholen bis alles richtig gelöst ", 0, 0},
    {u" nur einen Versuch pro Frage bzw. pro Position (*)", 0, 1},
    {u" nur einen Versuch und keine Richtig-/Falsch-Rückmeldung (*) ", 2, 2},
}};

namespace {

// The document types whose parts take the item's query mode.
bool HasQueryMode(qint32 dokTyp)
{
    return dokTyp == kDokTypFreieZuordnung || dokTyp == kDokTypLueckentext ||
           dokTyp == kDokTypCluster || dokTyp == kDokTypKreuzwortraetsel;
}

// The highest query mode of the type: the cluster knows only the first two.
qint32 LastQueryMode(qint32 dokTyp)
{
    return dokTyp == kDokTypCluster ? 1 : 3;
}

} // namespace

int EffectiveWeight(qint32 weight)
{
    return std::clamp<qint32>(weight, kMinGewichtung, kMaxGewichtung);
}

int ClampSeriesMode(int mode)
{
    return mode >= 0 && mode < kSerienModusAnzahl ? mode : 0;
}

qint32 DefaultQueryMode(qint32 dokTyp)
{
    // The cluster starts at "Freie Zuordnung" like the others; the table lets it step.
    return HasQueryMode(dokTyp) ? 0 : kKeinAbfrageModus;
}

qint32 NextQueryMode(qint32 dokTyp, qint32 mode)
{
    if (!HasQueryMode(dokTyp))
        return kKeinAbfrageModus;
    return mode >= 0 && mode < LastQueryMode(dokTyp) ? mode + 1 : 0;
}

QString QueryModeName(qint32 mode)
{
    switch (mode) {
    case 0:
        return QStringLiteral("Freie Zuordnung");
    case 1:
        return QStringLiteral("Texte/Bilder einzeln");
    case 2:
        return QStringLiteral("Positionen einzeln");
    case 3:
        return QStringLiteral("Texteingabe");
    default:
        return QStringLiteral("-");
    }
}

void ApplySeriesOverrides(int seriesMode, const UebungsserieDokTyp& item, qint32 dokTyp,
                          ExerciseOptions& options)
{
    // A package may hold any number here; one the type does not know runs freely.
    const bool known = item.AbfrageModus >= 0 && item.AbfrageModus <= LastQueryMode(dokTyp);
    options.AbfrageModus = HasQueryMode(dokTyp) && known ? item.AbfrageModus : 0;
    if (dokTyp == kDokTypCluster || dokTyp == kDokTypUeberKreuz) {
        options.ZuordnungRichtig = 0;
        options.ZuordnungFalsch = 0;
    } else {
        const SeriesModeRow& row = kSerienModi[ClampSeriesMode(seriesMode)];
        options.ZuordnungRichtig = row.onRight;
        options.ZuordnungFalsch = row.onWrong;
        options.Zuordnungstexte = 0;
        options.Zuordnungsziele = 1;
    }
    if (item.Minuten > 0) {
        options.Zeitlimit = 1;
        // A damaged package must not make the limit overflow.
        options.ZeitLimitSekunden = std::min(item.Minuten, kMaxMinuten) * 60;
    } else {
        options.Zeitlimit = 0;
    }
}

std::optional<int> CellNumber(const QString& text, int min, int max)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < min || value > max)
        return std::nullopt;
    return value;
}

} // namespace lw
