#pragma once

#include "exercise/exerciseoptions.h"

#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace lw {

// What the initiator of a network exercise hands every participant in the settings
// file beside the exercise's document: its options (feedback at the end in
// RiFaRueckmeldung), the grading, and the computer messages go to.
struct NetzUebungSettings {
    QString header;
    QString initiatorComputer;
    ExerciseOptions options;
};

// The file's bytes; every optional section is written and announced in the key list.
QByteArray WriteNetSettings(const NetzUebungSettings& settings);

// Reads the file's bytes. Sections the key list does not announce come from own (the
// participant's grade and point limits, scale and character-count option). A file cut
// short, a value outside the range its option dialog allows, or a limit outside 0..1 is
// a read error.
std::optional<NetzUebungSettings> ReadNetSettings(QByteArrayView bytes,
                                                  const ExerciseOptions& own);

// The header string, with the initiator's addresses for networks whose computer names
// do not resolve, and the addresses read back from it (at most 16, only well-formed
// ones are kept by the caller).
QString NetSettingsHeader(const QStringList& addresses);
QStringList AddressesInHeader(const QString& header);

} // namespace lw
