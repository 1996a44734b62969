#pragma once

#include <optional>
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

namespace lw {

class Clock;
class Messages;
struct ExerciseRun;

// One line of a high-score list ("Bestenliste"), as the file holds it.
struct BestListDataTyp {
    QString name;
    QString computer;
    // Days since 30 December 1899, local time, kept exactly as read so that a list read
    // and written again keeps its bytes; DateTimeOfDays converts it for display.
    double start = 0.0;
    qint32 durationMs = 0;
    double performance = 0.0; // 0..1
};

inline const QByteArray kHighScoreMagic = QByteArrayLiteral("VQN-HSC-1.00");
inline const QByteArray kHighScoreColumns =
    QByteArrayLiteral("|HSC-Name|HSC-Rechner|HSC-Beginn|HSC-Dauer|HSC-Leistung|");

// The name that stands for a pupil who typed none.
inline const QString kNoName = QStringLiteral("(kein Name)");

// Reads a whole list from the device's current position to its end. Fails on another
// magic, on a length that is negative or longer than what is left, and on an entry cut
// short; a failed read gives no entries at all.
std::optional<QList<BestListDataTyp>> ReadHighScores(QIODevice& device);

// Writes one entry, preceded by the magic and the column list when writeHeader is set
// (the file is empty). False when the device took less than everything.
bool WriteHighScoreEntry(QIODevice& device, const BestListDataTyp& entry, bool writeHeader);

// Best first: higher performance, at equal performance the shorter time. A plain
// selection sort, so entries that tie completely may change their order.
void SortHighScores(QList<BestListDataTyp>& list);

// The list of a document's individual runs: its file name with the extension ".hsc", in
// the high-score folder.
QString HighScorePath(const QString& folder, const QString& documentFile);
// The list of a network exercise channel, in the communication folder.
QString NetworkHighScorePath(const QString& communicationFolder, const QString& channel);

// Appends entry to the list file, creating the file (and its folder) when missing.
// Other writers are kept out while it writes; a busy or unwritable file is tried five
// times, 100 ms apart, before the error is shown. The file never keeps half an entry.
bool AppendHighScore(const QString& path, const BestListDataTyp& entry, bool network,
                     Messages& messages, Clock& clock);

// Reads the list file with writers kept out, five attempts 100 ms apart. A missing file
// is only worth an information; any other failure shows the read error.
std::optional<QList<BestListDataTyp>> LoadHighScores(const QString& path, bool network,
                                                     Messages& messages, Clock& clock);

// The entry of an individual run that has ended: its pupil, this computer, its start,
// the last clock value and the run's overall performance.
BestListDataTyp IndividualEntry(const ExerciseRun& run, const QString& computerName,
                                double performance);

// Whether a run may still enter its result: an individual run that ended (finished or
// out of time) after asking every query - a partial repetition never enters - and has
// not entered it yet.
bool MayEnterHighScore(const ExerciseRun& run);

// Appends the run's entry to the list at path when MayEnterHighScore allows it, and then
// marks the run as entered, so neither the automatic entry nor the result window's
// button can enter one run twice. False when nothing was entered.
bool EnterHighScore(ExerciseRun& run, const QString& path, const QString& computerName,
                    double performance, Messages& messages, Clock& clock);

// Conversions between QDateTime and the day count of the file. A day count that names
// no representable moment (only damaged files hold one) gives an invalid QDateTime.
double DaysSince1899(const QDateTime& time);
QDateTime DateTimeOfDays(double days);

// The cells of one row of the high-score window for the entry at rank (1 for the
// best): rank, name, computer, "85.0 %", "02:10" and the start in the locale's short
// date and long time form.
QStringList HighScoreRowTexts(int rank, const BestListDataTyp& entry);

} // namespace lw
